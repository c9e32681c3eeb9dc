// The parts of the exclusive file that every system shares; the rest, with everything that
// needs the system's Handle whole, is ExclusiveFile_<system>.cpp.

#include "ExclusiveFile.h"

ExclusiveFileCalls& ExclusiveFileCalls::system()
{
    static ExclusiveFileCalls calls;
    return calls;
}

std::unique_ptr<ExclusiveFile> ExclusiveFile::open(const QString& path, Mode mode, OpenError* error,
                                                   std::chrono::milliseconds patience)
{
    return open(path, mode, error, patience, ExclusiveFileCalls::system());
}

bool ExclusiveFile::cutBack(qint64 size, QString* error)
{
    return m_calls.cutBack(*m_handle, size, error);
}
