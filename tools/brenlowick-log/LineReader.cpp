#include "LineReader.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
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
    m_fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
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
    ::posix_fadvise(m_fd, 0, 0, POSIX_FADV_SEQUENTIAL);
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

bool LineReader::findEnd(qsizetype from, qsizetype& at, qsizetype& length, End& end) const
{
    const char* data = m_buffer.data();
    const auto* lf =
        static_cast<const char*>(std::memchr(data + from, '\n', std::size_t(m_end - from)));
    if (m_crAloneEnds) {
        const char* limit = lf ? lf : data + m_end;
        const auto* cr = static_cast<const char*>(
            std::memchr(data + from, '\r', std::size_t(limit - data - from)));
        if (cr) {
            if (cr + 1 == data + m_end) {
                return false; // what follows the CR decides
            }
            at = cr - data;
            length = cr[1] == '\n' ? 2 : 1;
            end = cr[1] == '\n' ? End::CrLf : End::CrAlone;
            return true;
        }
    }
    if (!lf) {
        return false;
    }
    const bool crLf = lf - 1 >= data + m_begin && lf[-1] == '\r';
    at = lf - data - (crLf ? 1 : 0);
    length = crLf ? 2 : 1;
    end = crLf ? End::CrLf : End::Lf;
    return true;
}

bool LineReader::next(Line& line)
{
    if (m_fd < 0 || !m_error.isEmpty()) {
        return false;
    }
    bool skippingLongLine = false;
    const qint64 start = m_offset;
    qsizetype searched = 0; // bytes after m_begin known to hold no line end
    for (;;) {
        qsizetype at = 0;
        qsizetype length = 0;
        End end = End::None;
        if (findEnd(m_begin + searched, at, length, end)) {
            const qsizetype content = at - m_begin;
            line = {};
            line.number = ++m_number;
            line.offset = start;
            line.end = end;
            line.tooLong = skippingLongLine || content > kMaxLine;
            line.bytes = QByteArrayView(m_buffer.data() + m_begin, line.tooLong ? 0 : content);
            m_seenCrAlone = m_seenCrAlone || end == End::CrAlone;
            m_offset += content + length;
            m_begin += content + length;
            return true;
        }
        const qsizetype held = m_end - m_begin;
        const qsizetype undecided = held > 0 && m_buffer[std::size_t(m_end - 1)] == '\r' ? 1 : 0;
        if (held - undecided > kMaxLine) {
            // Drop what is held of an overlong line and read on to its end.
            skippingLongLine = true;
        }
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
            if (m_begin == m_end && !skippingLongLine) {
                return false;
            }
            // The last line, not ended by LF.
            const qsizetype rest = m_end - m_begin;
            const bool crAlone = m_crAloneEnds && m_seenCrAlone && rest > 0 &&
                                 m_buffer[std::size_t(m_end - 1)] == '\r';
            const qsizetype content = rest - (crAlone ? 1 : 0);
            line = {};
            line.number = ++m_number;
            line.offset = start;
            line.end = crAlone ? End::CrAlone : End::None;
            line.tooLong = skippingLongLine || content > kMaxLine;
            line.bytes = QByteArrayView(m_buffer.data() + m_begin, line.tooLong ? 0 : content);
            m_offset += rest;
            m_begin = m_end;
            return true;
        }
    }
}
