/*
 * Reads a file's lines through one buffer of four times the longest line, refilling it with read()
 * as lines are taken; next() returns each line as a view into that buffer, whose bytes a later
 * call may move. When a CR alone can end a line, line ends are found through per-64-byte-block
 * masks (ends, caret, suspect) that m_classify builds a few kilobytes ahead, and a line's scan is
 * gathered on the way; otherwise memchr finds each LF. Lines longer than kMaxLine are read through
 * to their end and returned as tooLong with no bytes. The masks are indexed from the buffer's
 * start, so every fill, which moves bytes, forgets them.
 */
#include "LineReader.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// next() refills only while at most kMaxLine bytes plus one CR are held, so each refill has room
// for about three more line lengths.
constexpr qsizetype kBufferSize = 4 * LineReader::kMaxLine;

// The system's text for an errno value, in the local 8-bit encoding.
QString reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

LineReader::~LineReader()
{
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

bool LineReader::open(const QString& path)
{
    // On a failure after this point the descriptor stays in m_fd, and the destructor closes it.
    m_fd = openForOnePass(path);
    if (m_fd < 0) {
        m_error = reason(errno);
        return false;
    }
    struct stat info = {};
    if (::fstat(m_fd, &info) != 0) {
        m_error = reason(errno);
        return false;
    }
    if (S_ISDIR(info.st_mode)) {
        m_error = reason(EISDIR);
        return false;
    }
    m_regular = S_ISREG(info.st_mode);
    m_size = m_regular ? info.st_size : 0;
    m_buffer.resize(static_cast<std::size_t>(kBufferSize));
    // One mask per 64-byte block of the buffer, with one to spare.
    m_masks.resize(static_cast<std::size_t>(kBufferSize / 64 + 1));
    return true;
}

bool LineReader::fill()
{
    // Once the end or an error was reached, no more reads are tried.
    if (m_eof) {
        return false;
    }
    forgetMasks(); // the bytes move, and the last block grows
    const qsizetype left = m_end - m_begin;
    if (m_begin > 0) {
        // Unread bytes move to the front, so the space after them can take a new read.
        std::memmove(m_buffer.data(), m_buffer.data() + m_begin, static_cast<std::size_t>(left));
        m_begin = 0;
        m_end = left;
    }
    for (;;) {
        const ssize_t got =
            ::read(m_fd, m_buffer.data() + m_end, static_cast<std::size_t>(kBufferSize - m_end));
        // A read cut short by a signal is simply retried.
        if (got < 0 && errno == EINTR) {
            continue;
        }
        // An error is stored and also ends the file, so next() stops and reports it.
        if (got < 0) {
            m_error = reason(errno);
            m_eof = true;
            return false;
        }
        if (got == 0) {
            m_eof = true;
            return false;
        }
        // One read per fill; it may bring fewer bytes than there is room for.
        m_end += got;
        return true;
    }
}

const ByteScan::Masks& LineReader::classifyUpTo(qsizetype block)
{
    // A few kilobytes at a time, ahead of the lines that read them, while they are in the cache.
    const char* data = m_buffer.data();
    const qsizetype whole = m_end / 64;
    // At least 64 blocks (4 KiB) beyond those already done are classified, but only whole blocks;
    // with m_end at 1000, blocks 0 to 14 get masks.
    const qsizetype until = std::min(whole, std::max(block + 1, m_masked + 64));
    if (until > m_masked) {
        m_classify(data + m_masked * 64, until - m_masked,
                   m_masks.data() + static_cast<std::size_t>(m_masked));
        m_masked = until;
    }
    if (block < m_masked) {
        return m_masks[static_cast<std::size_t>(block)];
    }
    // The last block, not yet full: classified again once more bytes came.
    if (m_partialBlock != block) {
        m_partialBlock = block;
        m_partial = ByteScan::classify(m_classify, data + block * 64, m_end - block * 64);
    }
    return m_partial;
}

void LineReader::forgetMasks()
{
    m_masked = 0;
    m_partialBlock = -1;
}

void LineReader::scanLine(qsizetype begin, qsizetype length, RecordParser::LineScan& scan)
{
    scan.reset();
    // The side file's lines are checked byte by byte for the first bad one, with no carets
    // gathered.
    if (!m_crAloneEnds) {
        // The side file of torn tails: no masks were made for its lines.
        const QByteArrayView bytes(m_buffer.data() + begin, length);
        scan.firstBad = RecordParser::firstBadByte(bytes);
        return;
    }
    const qsizetype end = begin + length;
    const char* line = m_buffer.data() + begin;
    for (qsizetype block = begin / 64; block * 64 < end; ++block) {
        const ByteScan::Masks& found = masks(block);
        const qsizetype base = block * 64;
        // The line's bytes of this block only.
        quint64 range = ~quint64(0);
        if (base < begin) {
            range &= ~quint64(0) << (begin - base);
        }
        if (end - base < 64) {
            range &= (quint64(1) << (end - base)) - 1;
        }
        // base - begin is the block's place relative to the line, negative for a first block that
        // starts before the line; addBlock returning true ends the scan early.
        if (scan.addBlock(line, base - begin, found.caret & range, found.suspect & range)) {
            return;
        }
    }
}

bool LineReader::findLfEnd(qsizetype from, qsizetype& at, qsizetype& length, End& end) const
{
    const char* data = m_buffer.data();
    const auto* lf =
        static_cast<const char*>(std::memchr(data + from, '\n', std::size_t(m_end - from)));
    if (!lf) {
        return false;
    }
    // A CR just before the LF counts only when it belongs to the unread bytes; at then points at
    // the CR, so the line's content excludes it.
    const bool crLf = lf - 1 >= data + m_begin && lf[-1] == '\r';
    at = lf - data - (crLf ? 1 : 0);
    length = crLf ? 2 : 1;
    end = crLf ? End::CrLf : End::Lf;
    return true;
}

bool LineReader::findEnd(qsizetype from, qsizetype& at, qsizetype& length, End& end,
                         RecordParser::LineScan* scan)
{
    if (!m_crAloneEnds) {
        if (scan) {
            scan->reset();
        }
        return findLfEnd(from, at, length, end);
    }
    // The line's carets and bad bytes are gathered on the way, when the search starts at the
    // line's beginning.
    if (scan) {
        scan->reset();
    }
    // Gathering is done only when the search begins at the line's start, since bytes searched
    // before a refill were not gathered.
    bool gathering = scan && from == m_begin;
    const char* line = m_buffer.data() + m_begin;
    for (qsizetype block = from / 64; block * 64 < m_end; ++block) {
        const ByteScan::Masks& found = masks(block);
        const qsizetype base = block * 64;
        const quint64 range = ~quint64(0) << std::max<qsizetype>(from - base, 0);
        const quint64 ends = found.ends & range;
        if (gathering) {
            // Only the bits before the block's first line end belong to this line.
            const qsizetype stop = ends != 0 ? std::countr_zero(ends) : 64;
            const quint64 inLine = stop == 64 ? range : range & ((quint64(1) << stop) - 1);
            gathering =
                !scan->addBlock(line, base - m_begin, found.caret & inLine, found.suspect & inLine);
        }
        if (ends == 0) {
            continue;
        }
        at = base + std::countr_zero(ends);
        if (m_buffer[std::size_t(at)] == '\n') {
            length = 1;
            end = End::Lf;
            return true;
        }
        // A CR as the buffer's last byte could be a CR LF split by the refill, so the search waits
        // for more bytes.
        if (at + 1 == m_end) {
            return false; // what follows the CR decides
        }
        const bool crLf = m_buffer[std::size_t(at + 1)] == '\n';
        length = crLf ? 2 : 1;
        end = crLf ? End::CrLf : End::CrAlone;
        return true;
    }
    return false;
}

bool LineReader::next(Line& line, RecordParser::LineScan* scan)
{
    if (m_fd < 0 || !m_error.isEmpty()) {
        return false;
    }
    bool skippingLongLine = false;
    const qint64 start = m_offset;
    // Lets a search resumed after a refill skip bytes already searched.
    qsizetype searched = 0; // bytes after m_begin known to hold no line end
    for (;;) {
        qsizetype at = 0;
        qsizetype length = 0;
        End end = End::None;
        RecordParser::LineScan* gather = skippingLongLine ? nullptr : scan;
        if (findEnd(m_begin + searched, at, length, end, gather)) {
            const qsizetype content = at - m_begin;
            line = {};
            line.number = ++m_number;
            line.offset = start;
            line.end = end;
            line.tooLong = skippingLongLine || content > kMaxLine;
            line.bytes = QByteArrayView(m_buffer.data() + m_begin, line.tooLong ? 0 : content);
            m_seenCrAlone = m_seenCrAlone || end == End::CrAlone;
            // A line whose search was resumed after a refill, or found by memchr, is scanned whole
            // here because its scan was not gathered on the way.
            if (scan && !line.tooLong && (searched > 0 || !m_crAloneEnds)) {
                scanLine(m_begin, content, *scan); // not gathered whole on the way
            }
            // The offset is a position in the file and counts the line end too.
            m_offset += content + length;
            m_begin += content + length;
            return true;
        }
        const qsizetype held = m_end - m_begin;
        // A trailing CR is held back from the length count and from dropping, because the next
        // byte decides whether it ends a line.
        const qsizetype undecided = held > 0 && m_buffer[std::size_t(m_end - 1)] == '\r' ? 1 : 0;
        if (held - undecided > kMaxLine) {
            // Drop what is held of an overlong line and read on to its end.
            skippingLongLine = true;
        }
        // Dropped bytes are still added to the offset, so offsets of later lines stay true file
        // positions.
        if (skippingLongLine) {
            m_offset += held - undecided;
            m_begin += held - undecided;
            searched = 0;
        } else {
            searched = held - undecided;
        }
        if (!fill()) {
            if (!m_error.isEmpty()) {
                return false;
            }
            // At the end with nothing held, there is no further line, unless bytes of an overlong
            // line were dropped, which still give one tooLong line.
            if (m_begin == m_end && !skippingLongLine) {
                return false;
            }
            // The last line, not ended by LF.
            const qsizetype rest = m_end - m_begin;
            // A final CR counts as a line end only in a file that already had a CR-alone line end;
            // otherwise, for "A\r\nB\r", the last line is "B\r" with no end.
            const bool crAlone = m_crAloneEnds && m_seenCrAlone && rest > 0 &&
                                 m_buffer[std::size_t(m_end - 1)] == '\r';
            const qsizetype content = rest - (crAlone ? 1 : 0);
            line = {};
            line.number = ++m_number;
            line.offset = start;
            line.end = crAlone ? End::CrAlone : End::None;
            line.tooLong = skippingLongLine || content > kMaxLine;
            line.bytes = QByteArrayView(m_buffer.data() + m_begin, line.tooLong ? 0 : content);
            if (scan && !line.tooLong) {
                scanLine(m_begin, content, *scan);
            }
            // The offset takes every byte left, a final CR included.
            m_offset += rest;
            m_begin = m_end;
            return true;
        }
    }
}
