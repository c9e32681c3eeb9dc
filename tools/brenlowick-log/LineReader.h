#pragma once

#include "core/log/ByteScan.h"
#include "core/log/RecordParser.h"

#include <QByteArrayView>
#include <QString>

#include <array>
#include <vector>

// Reads a file line by line through one fixed buffer, so that memory stays flat whatever the
// file's size. A line is handed out as a view into the buffer, valid until the next call. The
// buffer is classified 64 bytes at a time (ByteScan) in one pass that finds the line ends and,
// for each line, its carets and bad bytes, so that the record parser need not look again.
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
    // The next line; false at the end of the file or on a read error (see error()). With scan,
    // also what RecordParser::parse needs of the line's bytes (not for a line too long).
    bool next(Line& line, RecordParser::LineScan* scan = nullptr);
    // The vector path that classifies the bytes (the fastest by default; tests choose each).
    void setPath(ByteScan::Path path) { m_classify = ByteScan::classifier(path); }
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
    // The file opened read-only for one pass from start to end, in binary mode, not inherited by
    // child processes; -1 with errno set when it cannot be opened. One file per system:
    // LineReader_posix.cpp, LineReader_win.cpp.
    static int openForOnePass(const QString& path);

    // Moves what is left to the front and reads more; false when nothing more came.
    bool fill();
    // Where the line starting at m_begin ends in the buffer: the line end's first byte and its
    // length, or false when the buffer holds no decided line end yet.
    // With scan, the line's carets and bad bytes too, when from is the line's beginning.
    bool findEnd(qsizetype from, qsizetype& at, qsizetype& length, End& end,
                 RecordParser::LineScan* scan);
    // A CR alone does not end a line: LF and CR LF only, found with memchr.
    bool findLfEnd(qsizetype from, qsizetype& at, qsizetype& length, End& end) const;
    // The masks of the 64 bytes from 64 * block in the buffer, each block classified once.
    const ByteScan::Masks& masks(qsizetype block)
    {
        return block < m_masked ? m_masks[static_cast<std::size_t>(block)] : classifyUpTo(block);
    }
    const ByteScan::Masks& classifyUpTo(qsizetype block);
    void forgetMasks();
    // Fills scan for the line's bytes from begin, from the masks.
    void scanLine(qsizetype begin, qsizetype length, RecordParser::LineScan& scan);

    // The masks of the buffer's whole blocks classified since the last fill, and of the last
    // block while it is not yet full.
    std::vector<ByteScan::Masks> m_masks;
    qsizetype m_masked = 0;
    ByteScan::Masks m_partial;
    qsizetype m_partialBlock = -1;
    ByteScan::Classifier m_classify = ByteScan::classifier(ByteScan::bestPath());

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
