// macOS and other POSIX systems without posix_fadvise: a plain open.

#include "SequentialFile.h"

#include <QFile>

#include <fcntl.h>

int openSequential(const QString& path)
{
    return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
}
