/*
 * POSIX versions of the FileAccess calls, working on raw descriptors and leaving errno as the
 * reason the caller reports.
 */
#include "FileAccess.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FileAccess {

int openToRead(const QString& path, qint64& size)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return -1;
    }
    struct stat info = {};
    // errno is chosen before close, which could otherwise change it; a folder gives EISDIR even
    // though open succeeded.
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        const int error = S_ISDIR(info.st_mode) ? EISDIR : errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    // Pipes and devices report size 0.
    size = S_ISREG(info.st_mode) ? info.st_size : 0;
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    return fd;
}

bool nameTaken(const QString& path)
{
    struct stat info = {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

void shareReading(int descriptor)
{
    // umask can only be read by setting it, so it is set to 0 and put back at once; with a mask of
    // 022 the file becomes 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(descriptor, 0666 & ~mask);
}

bool syncFile(int descriptor)
{
    return ::fsync(descriptor) == 0;
}

bool renameNoReplace(const QString& from, const QString& to)
{
    const QByteArray fromName = QFile::encodeName(from);
    const QByteArray toName = QFile::encodeName(to);
    int renamed =
        ::renameat2(AT_FDCWD, fromName.constData(), AT_FDCWD, toName.constData(), RENAME_NOREPLACE);
    // EINVAL (the file system) or ENOSYS (the kernel) means RENAME_NOREPLACE is not supported; the
    // name is then checked first and a plain rename used.
    if (renamed != 0 && (errno == EINVAL || errno == ENOSYS) && !nameTaken(to)) {
        // A file system that cannot refuse an existing name by itself.
        renamed = ::rename(fromName.constData(), toName.constData());
    }
    return renamed == 0;
}

void syncFolder(const QString& path)
{
    // If the folder cannot be opened nothing is synced and no error is returned.
    const int folder =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

} // namespace FileAccess
