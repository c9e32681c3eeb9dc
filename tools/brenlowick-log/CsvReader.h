#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Reads a CSV export (RFC 4180): fields separated by a comma, semicolon or tab, a field in
// double quotes may hold the separator, line ends and doubled quotes; rows end at CR LF, LF or
// CR. The bytes are UTF-8 after a byte-order mark, UTF-8 when they are valid UTF-8 and not plain
// ASCII, and Windows-1252 otherwise.
namespace CsvReader {

enum class Encoding { Utf8WithMark, Utf8, Windows1252 };
QString decode(const QByteArray& bytes, Encoding* encoding = nullptr);

// The separator of the first row (outside quotes): the most frequent of comma, semicolon and
// tab; a comma when none is there.
QChar detectSeparator(const QString& text);

struct Row {
    QStringList fields;
    qint64 line = 0;       // the file's line the row begins on, counted from 1
    bool unclosed = false; // a quoted field ran to the end of the file
};
// Every row; blank lines give none.
QList<Row> rows(const QString& text, QChar separator);

} // namespace CsvReader
