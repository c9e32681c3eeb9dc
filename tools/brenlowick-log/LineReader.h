#pragma once

#include <QByteArrayView>
#include <QString>

#include <vector>

// Reads a file line by line through one fixed buffer, so that memory stays flat whatever the
// file's size. A line is handed out as a view into the buffer, valid until the next call.
class LineReader {
public:
    // The longest line kept whole; a longer one is reported as too long and skipped.
    static constexpr qsizetype kMaxLine = 1024 * 1024;

    struct Line {
        // Without its line end (LF, or CR LF).
        QByteArrayView bytes;
        qint64 number = 0;
        // Where the line starts in the file.
        qint64 offset = 0;
        bool endedByLf = false;
        bool endedByCrLf = false;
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

    QString error() const { return m_error; }
    qint64 size() const { return m_size; }
    // Bytes of the file handed out so far.
    qint64 consumed() const { return m_offset; }

private:
    // Moves what is left to the front and reads more; false when nothing more came.
    bool fill();

    int m_fd = -1;
    std::vector<char> m_buffer;
    qsizetype m_begin = 0;
    qsizetype m_end = 0;
    bool m_eof = false;
    qint64 m_size = 0;
    qint64 m_offset = 0;
    qint64 m_number = 0;
    QString m_error;
};
