// The parts of the file calls that every system shares; the rest is FileCalls_<system>.cpp.

#include "FileCalls.h"

#include <QTemporaryFile>

FileCalls& FileCalls::system()
{
    static FileCalls calls;
    return calls;
}

bool FileCalls::createTemporary(QTemporaryFile& file, QString* error)
{
    if (!file.open()) {
        *error = file.errorString();
        return false;
    }
    return true;
}
