// DurableFile on POSIX systems: the temporary file is written through Qt's own descriptor, and
// QTemporaryFile removes it when a write is given up.
#include "DurableFile.h"

#include <QTemporaryFile>

#include <sys/stat.h>

void DurableFile::giveNewFileDefaultRights()
{
    // QTemporaryFile makes the file private (0600); a new settings file or log gets the rights
    // any other new file of this process would get.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(m_temporary->handle(), 0666 & ~mask);
}

int DurableFile::takeDescriptor(QString*)
{
    return m_temporary->handle();
}

void DurableFile::closeDescriptor()
{
    m_temporary->close();
}

void DurableFile::letGoOfDescriptor() {}
