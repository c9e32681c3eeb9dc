#include "FileCalls.h"

#include "ExclusiveFile.h"
#include "MessageTexts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

FileCalls& FileCalls::system()
{
    static FileCalls calls;
    return calls;
}

bool FileCalls::createTemporary(QTemporaryFile& file, QString* error)
{
    if (!file.open()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

#ifdef Q_OS_WIN

namespace {

QString lastErrorText()
{
    return qt_error_string(static_cast<int>(GetLastError()));
}

const wchar_t* nativePath(const QString& path)
{
    return reinterpret_cast<const wchar_t*>(path.utf16());
}

// The C runtime takes at most this much in one call.
unsigned piece(qint64 size)
{
    return static_cast<unsigned>(std::min<qint64>(size, 1 << 30));
}

bool seekTo(int fd, qint64 offset, QString* error)
{
    if (_lseeki64(fd, offset, SEEK_SET) < 0) {
        *error = qt_error_string(errno);
        return false;
    }
    return true;
}

} // namespace

qint64 FileCalls::write(int fd, const char* bytes, qint64 size, QString* error)
{
    const int wrote = _write(fd, bytes, piece(size));
    if (wrote <= 0) {
        *error = qt_error_string(wrote < 0 ? errno : ENOSPC);
        return -1;
    }
    return wrote;
}

bool FileCalls::sync(int fd, QString* error)
{
    if (!FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(fd)))) {
        *error = lastErrorText();
        return false;
    }
    return true;
}

bool FileCalls::rename(const QString& from, const QString& to, bool replace, QString* error)
{
    if (!replace) {
        return renameWithoutReplacing(from, to, error);
    }
    const QString source = QDir::toNativeSeparators(from);
    const QString target = QDir::toNativeSeparators(to);
    if (!MoveFileExW(nativePath(source), nativePath(target),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        *error = lastErrorText();
        return false;
    }
    return true;
}

int FileCalls::openExisting(const QString& path, Access access, QString* error,
                            OpenFailure* failure)
{
    OpenFailure ignored;
    failure = failure ? failure : &ignored;
    const QString native = QDir::toNativeSeparators(path);
    const int flags = (access == Access::Read ? _O_RDONLY : _O_RDWR) | _O_BINARY | _O_NOINHERIT;
    const int fd = _wopen(nativePath(native), flags);
    if (fd < 0) {
        *failure = errno == ENOENT ? OpenFailure::Missing : OpenFailure::System;
        *error = qt_error_string(errno);
        return -1;
    }
    if (GetFileType(reinterpret_cast<HANDLE>(_get_osfhandle(fd))) != FILE_TYPE_DISK) {
        _close(fd);
        *failure = OpenFailure::NotRegular;
        *error = MessageTexts::fileNotRegular();
        return -1;
    }
    return fd;
}

qint64 FileCalls::readAt(int fd, qint64 offset, char* bytes, qint64 size, QString* error)
{
    if (!seekTo(fd, offset, error)) {
        return -1;
    }
    const int read = _read(fd, bytes, piece(size));
    if (read < 0) {
        *error = qt_error_string(errno);
        return -1;
    }
    return read;
}

qint64 FileCalls::writeAt(int fd, qint64 offset, const char* bytes, qint64 size, QString* error)
{
    if (!seekTo(fd, offset, error)) {
        return -1;
    }
    return write(fd, bytes, size, error);
}

bool FileCalls::resize(int fd, qint64 size, QString* error)
{
    const errno_t failure = _chsize_s(fd, size);
    if (failure != 0) {
        *error = qt_error_string(failure);
        return false;
    }
    return true;
}

void FileCalls::close(int fd)
{
    _close(fd);
}

#else // POSIX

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

#endif
