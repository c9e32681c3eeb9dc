/*
 * Turns the bytes of a CSV export into rows of fields. decode chooses an encoding from the bytes
 * alone, detectSeparator looks only at the first row, and rows splits the text on the separator it
 * is given, honouring quotes and keeping each row's starting line for messages.
 */
#include "CsvReader.h"

#include "core/platform/Cp1252.h"

#include <QStringDecoder>

namespace CsvReader {

QString decode(const QByteArray& bytes, Encoding* encoding)
{
    Encoding found = Encoding::Windows1252;
    QString text;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        found = Encoding::Utf8WithMark;
        // The three mark bytes are dropped, so the text never starts with the mark.
        text = QString::fromUtf8(bytes.sliced(3));
    } else {
        // Stateless decoding lets hasError tell whether any byte of the whole input was invalid
        // UTF-8.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        text = utf8.decode(bytes);
        // Plain ASCII reads the same either way and is reported as Windows-1252; for example "caf"
        // followed by C3 A9 is valid UTF-8 and not ASCII, so Utf8, while "caf" followed by E9
        // alone is invalid UTF-8 and goes through Cp1252.
        bool ascii = true;
        for (const char b : bytes) {
            ascii = ascii && static_cast<unsigned char>(b) < 0x80;
        }
        if (!utf8.hasError() && !ascii) {
            found = Encoding::Utf8;
        } else {
            text = Cp1252::decode(bytes);
        }
    }
    if (encoding) {
        *encoding = found;
    }
    return text;
}

QChar detectSeparator(const QString& text)
{
    int comma = 0;
    int semicolon = 0;
    int tab = 0;
    bool quoted = false;
    // A quote toggles the quoted state, so separators and line ends inside quotes are not counted;
    // the first line end outside quotes ends the count.
    for (const QChar c : text) {
        if (c == u'"') {
            quoted = !quoted;
        } else if (!quoted && (c == u'\n' || c == u'\r')) {
            break;
        } else if (!quoted) {
            comma += c == u',';
            semicolon += c == u';';
            tab += c == u'\t';
        }
    }
    // Semicolon must beat comma and at least tie tab; "a;b,c" gives one of each and falls to
    // comma, while "a;b;c\td" gives semicolon 2, tab 1 and so a semicolon.
    if (semicolon > comma && semicolon >= tab) {
        return u';';
    }
    return tab > comma ? u'\t' : u',';
}

QList<Row> rows(const QString& text, QChar separator)
{
    QList<Row> all;
    Row row;
    QString field;
    bool quoted = false;
    // Tells a line holding only a separator (two empty fields) from a blank line (no row).
    bool fieldStarted = false; // the row has a field or a separator so far
    qint64 line = 1;
    row.line = 1;
    const auto endField = [&] {
        row.fields.append(field);
        field.clear();
    };
    // A blank line appends nothing; either way the row, the field and the flag are reset for the
    // next line.
    const auto endRow = [&] {
        if (fieldStarted || !field.isEmpty()) {
            endField();
            all.append(row);
        }
        row = {};
        field.clear();
        fieldStarted = false;
    };
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < size && text.at(i + 1) == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
                continue;
            }
            // Line ends inside quotes still advance the line count: an LF, or a CR not followed by
            // LF, so CR LF counts once, at its LF.
            if (c == u'\n' || (c == u'\r' && (i + 1 >= size || text.at(i + 1) != u'\n'))) {
                ++line;
            }
            field += c;
            continue;
        }
        // A quote opens quoting only at the start of a field; within a field it is kept as an
        // ordinary character.
        if (c == u'"' && field.isEmpty()) {
            quoted = true;
            fieldStarted = true;
        } else if (c == separator) {
            endField();
            fieldStarted = true;
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < size && text.at(i + 1) == u'\n') {
                ++i;
            }
            endRow();
            // The next row begins on the line after this line end.
            row.line = ++line;
        } else {
            field += c;
            fieldStarted = true;
        }
    }
    // A quoted field still open marks the last row, which endRow always keeps because the opening
    // quote set fieldStarted.
    if (quoted) {
        row.unclosed = true;
    }
    endRow();
    return all;
}

} // namespace CsvReader
