// Windows: the C runtime's descriptor, in binary mode (its default translates CR LF), not
// inherited, with the system's cache told the file is read in sequence. A folder cannot be
// opened there (EACCES, "Permission denied"): it is told as the folder it is, as on POSIX.

#include "SequentialFile.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <io.h>

int openSequential(const QString& path)
{
    const QString native = QDir::toNativeSeparators(path);
    const int fd = ::_wopen(reinterpret_cast<const wchar_t*>(native.utf16()),
                            _O_RDONLY | _O_BINARY | _O_NOINHERIT | _O_SEQUENTIAL);
    if (fd < 0 && errno == EACCES && QFileInfo(path).isDir()) {
        errno = EISDIR;
    }
    return fd;
}
