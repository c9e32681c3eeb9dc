#include "LineReader.h"

#include <fcntl.h>
#include <io.h>

int LineReader::openForOnePass(const QString& path)
{
    // Binary: the C library's text mode would turn CR LF into LF and stop at a Ctrl+Z, and the
    // lines are to be read byte for byte. The path as the system's own wide characters, so
    // that any name opens.
    return ::_wopen(reinterpret_cast<const wchar_t*>(path.utf16()),
                    _O_RDONLY | _O_BINARY | _O_SEQUENTIAL | _O_NOINHERIT);
}
