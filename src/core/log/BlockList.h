#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// The list of blocked patrons: an optional file BLOCKS beside the log, exported from the
// central system while it could still be reached, so that the desk can warn before lending to
// a barred patron. One patron a line: the barcode, then optionally a tab, comma or semicolon and
// a reason. Blank lines and lines starting with "#" are skipped, and so is a first line whose
// barcode holds no digit (a column header). UTF-8 after a byte-order mark, or without one when
// the bytes are valid UTF-8 and not plain ASCII; Windows-1252 otherwise.
//
// A library system's export can hold a million patrons, so the list keeps the file's bytes as
// they were read and one hash table of small entries pointing into them; nothing is decoded
// until a reason is shown.
class BlockList {
public:
    // Whether a barcode taken from the list can be a patron's; none accepts every barcode that
    // is not empty and holds no control character.
    using BarcodeCheck = std::function<bool(const QString&)>;

    // Why a line was skipped.
    enum class LineProblem { None, EmptyBarcode, ControlCharacter, InvalidBarcode };
    // The problem as the desk and the log tool tell it, after the skipped line's number.
    static QString problemText(LineProblem problem);

    // What reading the file found.
    struct ReadOutcome {
        bool found = false;    // there is a file at the path
        bool readable = false; // and it was read (else error holds the system's reason)
        QString error;
        qsizetype patrons = 0;          // distinct barcodes now on the list
        qsizetype skipped = 0;          // lines that could not be used
        qsizetype firstSkippedLine = 0; // counted from 1
        QString firstSkippedText;
        LineProblem firstProblem = LineProblem::None;
    };

    BlockList() = default;

    // The list file and the barcode test; the list read before is dropped.
    void setFile(const QString& path, BarcodeCheck check = {});
    QString path() const { return m_path; }

    // Reads the file. No file, or one that cannot be read, leaves an empty list.
    ReadOutcome read();
    // Reads the file again when its size or modification time has changed since it was last
    // read. A file that has vanished or cannot be read leaves the list in force. True when the
    // list was read again.
    bool refresh();

    // The reason a barcode is on the list (empty when the line gives none), or nothing when it is
    // not. Blanks around the barcode are ignored.
    std::optional<QString> reasonFor(const QString& barcode) const;
    qsizetype size() const { return static_cast<qsizetype>(m_table.entries.size()); }
    // The file's bytes as last read (empty while none was read), for a copy of the list.
    const QByteArray& bytes() const { return m_table.bytes; }

    // Writing a list that read() gives back exactly, patron for patron and reason for reason.
    struct Patron {
        QString barcode;
        QString reason;
    };
    // Why a barcode (without blanks at either end) cannot stand in the list as it is.
    enum class WriteProblem {
        None,
        EmptyBarcode,
        ControlCharacter,
        Separator,   // a tab, comma or semicolon would end it early
        Quote,       // a double quote at either end would be dropped
        CommentSign, // a line that begins with "#" is skipped
    };
    static WriteProblem writeProblem(const QString& barcode);
    // The reason as the list holds it: line ends and other control characters become blanks, and
    // blanks and double quotes at either end go, as reading drops them.
    static QString writtenReason(const QString& reason);
    // The list's bytes: a header line, then one patron a line (barcode, tab, reason), CR LF;
    // Windows-1252 when it can hold every text and would not be read as UTF-8, otherwise UTF-8
    // after a byte-order mark. Every
    // barcode must be writable and the reasons as writtenReason gives them.
    static QByteArray write(const QList<Patron>& patrons);

private:
    struct Entry {
        quint32 key;
        quint32 keyLength;
        quint32 reason;
        quint32 reasonLength;
    };
    struct Table {
        QByteArray bytes; // the file as read; entries point into it
        bool utf8 = false;
        std::vector<Entry> entries;
        std::vector<quint64> slots; // a power of two of them, at most half used
    };
    struct Stamp {
        qint64 size = -1;
        qint64 modifiedNs = 0;
        bool operator==(const Stamp&) const = default;
    };

    std::optional<Stamp> stampOf() const;
    // Reads and parses the file into a new table; false (with the outcome's error) when the file
    // cannot be read.
    bool load(Table& table, ReadOutcome& outcome) const;
    static void parse(Table& table, const BarcodeCheck& check, ReadOutcome& outcome);
    static void index(Table& table);
    static QByteArrayView keyOf(const Table& table, const Entry& entry);

    QString m_path;
    QByteArray m_encodedPath;
    BarcodeCheck m_check;
    Table m_table;
    // The stamp of the file as last read; none while no file was read.
    std::optional<Stamp> m_stamp;
};
