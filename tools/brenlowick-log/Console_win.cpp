// Windows: the C runtime opens the standard streams in text mode, which makes every LF a CR LF;
// binary mode passes the bytes as written.

#include "Console.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>

void prepareStandardStreams()
{
    ::_setmode(::_fileno(stdout), _O_BINARY);
    ::_setmode(::_fileno(stderr), _O_BINARY);
}
