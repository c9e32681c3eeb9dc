// The file calls on Linux, macOS and other POSIX systems.

#include "FileCalls.h"

#include "ExclusiveFile.h"
#include "MessageTexts.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A call that the arrival of a signal interrupted is made again.
template <typename Call>
auto retried(Call call)
{
    for (;;) {
        const auto result = call();
        if (result >= 0 || errno != EINTR) {
            return result;
        }
    }
}

} // namespace

qint64 FileCalls::write(int fd, const char* bytes, qint64 size, QString* error)
{
    const auto wrote = retried([&] { return ::write(fd, bytes, static_cast<std::size_t>(size)); });
    if (wrote <= 0) {
        // A write that takes nothing of a regular file: the disk has no room left.
        *error = qt_error_string(wrote < 0 ? errno : ENOSPC);
        return -1;
    }
    return wrote;
}

bool FileCalls::sync(int fd, QString* error)
{
#if defined(Q_OS_MACOS)
    // fsync leaves the bytes in the drive's own cache; F_FULLFSYNC does not.
    if (::fcntl(fd, F_FULLFSYNC) == 0) {
        return true;
    }
#endif
    if (retried([&] { return ::fsync(fd); }) != 0) {
        *error = qt_error_string(errno);
        return false;
    }
    return true;
}

bool FileCalls::rename(const QString& from, const QString& to, bool replace, QString* error)
{
    if (!replace) {
        return renameWithoutReplacing(from, to, error);
    }
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0) {
        *error = qt_error_string(errno);
        return false;
    }
    return true;
}

int FileCalls::openExisting(const QString& path, Access access, QString* error,
                            OpenFailure* failure)
{
    OpenFailure ignored;
    failure = failure ? failure : &ignored;
    // Without waiting: a pipe put in the file's place must not hold the program up.
    const int flags = (access == Access::Read ? O_RDONLY : O_RDWR) | O_CLOEXEC | O_NONBLOCK;
    const int fd = retried([&] { return ::open(QFile::encodeName(path).constData(), flags); });
    if (fd < 0) {
        *failure = errno == ENOENT ? OpenFailure::Missing : OpenFailure::System;
        *error = qt_error_string(errno);
        return -1;
    }
    struct stat info = {};
    if (::fstat(fd, &info) != 0) {
        *failure = OpenFailure::System;
        *error = qt_error_string(errno);
        ::close(fd);
        return -1;
    }
    if (!S_ISREG(info.st_mode)) {
        *failure = OpenFailure::NotRegular;
        *error = MessageTexts::fileNotRegular();
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

qint64 FileCalls::readAt(int fd, qint64 offset, char* bytes, qint64 size, QString* error)
{
    const auto read =
        retried([&] { return ::pread(fd, bytes, static_cast<std::size_t>(size), offset); });
    if (read < 0) {
        *error = qt_error_string(errno);
        return -1;
    }
    return read;
}

qint64 FileCalls::writeAt(int fd, qint64 offset, const char* bytes, qint64 size, QString* error)
{
    const auto wrote =
        retried([&] { return ::pwrite(fd, bytes, static_cast<std::size_t>(size), offset); });
    if (wrote <= 0) {
        *error = qt_error_string(wrote < 0 ? errno : ENOSPC);
        return -1;
    }
    return wrote;
}

bool FileCalls::resize(int fd, qint64 size, QString* error)
{
    if (retried([&] { return ::ftruncate(fd, size); }) != 0) {
        *error = qt_error_string(errno);
        return false;
    }
    return true;
}

void FileCalls::close(int fd)
{
    ::close(fd);
}
