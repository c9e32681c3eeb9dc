#include "LineReader.h"

#include <QFile>

#include <fcntl.h>

int LineReader::openForOnePass(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
#ifdef POSIX_FADV_SEQUENTIAL
    // Read ahead generously: the file is read once, from start to end (Linux; macOS has no
    // such advice).
    if (fd >= 0) {
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    }
#endif
    return fd;
}
