#pragma once

#include <QByteArrayView>
#include <QString>

#include <vector>

// Reads a file line by line through one fixed buffer, so that memory stays flat whatever the
// file's size. A line is handed out as a view into the buffer, valid until the next call.
//
// A line ends at LF, at CR LF, or at a CR followed by anything but LF (a file written with CR
// alone); a CR that is the file's last byte ends a line only in a file that has had such a
// line already (elsewhere it is the start of a CR LF that was never finished).
class LineReader {
public:
    // The longest line kept whole (without its line end); a longer one is reported as too long
    // and skipped.
    static constexpr qsizetype kMaxLine = 1024 * 1024;

    enum class End {
        None, // the file's last bytes, not ended (a torn tail)
        Lf,
        CrLf,
        CrAlone,
    };

    struct Line {
        // Without its line end.
        QByteArrayView bytes;
        qint64 number = 0;
        // Where the line starts in the file.
        qint64 offset = 0;
        End end = End::None;
        bool tooLong = false;
    };

    LineReader() = default;
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // False, with the system's reason in error(), when the file cannot be opened.
    bool open(const QString& path);
    // The next line; false at the end of the file or on a read error (see error()).
    bool next(Line& line);
    // Whether a CR alone ends a line (on, the default); off for files whose lines may hold a
    // CR, as the side file of torn tails does.
    void setCrAloneEndsLine(bool ends) { m_crAloneEnds = ends; }

    QString error() const { return m_error; }
    qint64 size() const { return m_size; }
    // Bytes of the file handed out so far.
    qint64 consumed() const { return m_offset; }
    // Whether the file is a regular file (not a pipe or a device), so that it can be read again.
    bool isRegularFile() const { return m_regular; }

private:
    // Moves what is left to the front and reads more; false when nothing more came.
    bool fill();
    // Where the line starting at m_begin ends in the buffer: the line end's first byte and its
    // length, or false when the buffer holds no decided line end yet.
    bool findEnd(qsizetype from, qsizetype& at, qsizetype& length, End& end) const;

    int m_fd = -1;
    std::vector<char> m_buffer;
    qsizetype m_begin = 0;
    qsizetype m_end = 0;
    bool m_eof = false;
    bool m_regular = false;
    bool m_crAloneEnds = true;
    bool m_seenCrAlone = false;
    qint64 m_size = 0;
    qint64 m_offset = 0;
    qint64 m_number = 0;
    QString m_error;
};
