#include "FileAccess.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <string>
#include <sys/stat.h>
#include <windows.h>

namespace {

std::wstring nativeName(const QString& path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

} // namespace

namespace FileAccess {

int openToRead(const QString& path, qint64& size)
{
    // Binary: no line-end translation; not inherited by child processes; read front to back.
    const int fd =
        ::_wopen(nativeName(path).c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT | _O_SEQUENTIAL);
    if (fd < 0) {
        // Windows does not open a folder as a file; say what it is, as other systems do.
        if (errno == EACCES && QFileInfo(path).isDir()) {
            errno = EISDIR;
        }
        return -1;
    }
    struct _stat64 info = {};
    if (::_fstat64(fd, &info) != 0) {
        const int error = errno;
        ::_close(fd);
        errno = error;
        return -1;
    }
    size = (info.st_mode & _S_IFMT) == _S_IFREG ? info.st_size : 0;
    return fd;
}

bool nameTaken(const QString& path)
{
    // The attributes of the name itself, a link's too.
    return ::GetFileAttributesW(nativeName(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

void shareReading(int)
{
    // A new file takes the access rights its folder passes on.
}

bool syncFile(int descriptor)
{
    return ::_commit(descriptor) == 0;
}

bool renameNoReplace(const QString& from, const QString& to)
{
    // The C library's rename on Windows refuses a name already taken (EEXIST).
    return ::_wrename(nativeName(from).c_str(), nativeName(to).c_str()) == 0;
}

void syncFolder(const QString&)
{
    // Windows has no call for a folder's entries; NTFS keeps them in its own journal.
}

} // namespace FileAccess
