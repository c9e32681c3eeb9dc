// Linux: the file's pages are read ahead in larger steps (POSIX_FADV_SEQUENTIAL).

#include "SequentialFile.h"

#include <QFile>

#include <fcntl.h>

int openSequential(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    }
    return fd;
}
