#include "LineReader.h"
#include "FileAccess.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

constexpr qsizetype kBufferSize = 4 * LineReader::kMaxLine;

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
    m_fd = FileAccess::openToRead(path, m_size);
    if (m_fd < 0) {
        m_error = reason(errno);
        return false;
    }
    m_buffer.resize(static_cast<std::size_t>(kBufferSize));
    return true;
}

bool LineReader::fill()
{
    if (m_eof) {
        return false;
    }
    const qsizetype left = m_end - m_begin;
    if (m_begin > 0) {
        std::memmove(m_buffer.data(), m_buffer.data() + m_begin, static_cast<std::size_t>(left));
        m_begin = 0;
        m_end = left;
    }
    for (;;) {
        const ssize_t got =
            ::read(m_fd, m_buffer.data() + m_end, static_cast<std::size_t>(kBufferSize - m_end));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            m_error = reason(errno);
            m_eof = true;
            return false;
        }
        if (got == 0) {
            m_eof = true;
            return false;
        }
        m_end += got;
        return true;
    }
}

bool LineReader::next(Line& line)
{
    if (m_fd < 0 || !m_error.isEmpty()) {
        return false;
    }
    bool skippingLongLine = false;
    qint64 longLineStart = 0;
    for (;;) {
        const char* begin = m_buffer.data() + m_begin;
        const auto* lf = static_cast<const char*>(
            std::memchr(begin, '\n', static_cast<std::size_t>(m_end - m_begin)));
        if (lf) {
            const qsizetype length = lf - begin;
            line = {};
            line.number = ++m_number;
            line.endedByLf = true;
            if (skippingLongLine) {
                line.offset = longLineStart;
                line.tooLong = true;
                line.bytes = QByteArrayView(begin, 0);
            } else {
                line.offset = m_offset;
                line.endedByCrLf = length > 0 && begin[length - 1] == '\r';
                line.bytes = QByteArrayView(begin, line.endedByCrLf ? length - 1 : length);
            }
            m_begin += length + 1;
            m_offset += length + 1;
            return true;
        }
        if (!skippingLongLine && m_end - m_begin >= kMaxLine) {
            // Drop what is held of an overlong line and read on to its end.
            skippingLongLine = true;
            longLineStart = m_offset;
        }
        if (skippingLongLine) {
            m_offset += m_end - m_begin;
            m_begin = m_end;
        }
        if (!fill()) {
            if (!m_error.isEmpty()) {
                return false;
            }
            if (m_begin == m_end && !skippingLongLine) {
                return false;
            }
            // The last line, not ended by a line feed.
            line = {};
            line.number = ++m_number;
            line.offset = skippingLongLine ? longLineStart : m_offset;
            line.tooLong = skippingLongLine;
            line.bytes =
                QByteArrayView(m_buffer.data() + m_begin, skippingLongLine ? 0 : m_end - m_begin);
            m_offset += m_end - m_begin;
            m_begin = m_end;
            return true;
        }
    }
}
