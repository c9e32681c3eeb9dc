// Windows: the C runtime's descriptor, in binary mode (its default translates CR LF), not
// inherited, with the system's cache told the file is read in sequence.

#include "SequentialFile.h"

#include <QDir>

#include <fcntl.h>
#include <io.h>

int openSequential(const QString& path)
{
    const QString native = QDir::toNativeSeparators(path);
    return ::_wopen(reinterpret_cast<const wchar_t*>(native.utf16()),
                    _O_RDONLY | _O_BINARY | _O_NOINHERIT | _O_SEQUENTIAL);
}
