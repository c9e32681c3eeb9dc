// POSIX systems: the standard streams pass the bytes as written.

#include "Console.h"

void prepareStandardStreams() {}
