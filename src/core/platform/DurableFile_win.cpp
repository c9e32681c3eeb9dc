// DurableFile on Windows. Qt holds a Windows handle of its own on the temporary file, no
// descriptor, and keeps it open until the object goes (a file that is open cannot take another
// file's name there): the object goes, and the file is written through a descriptor of the C
// runtime opened on its name, which is closed before the file takes the target's name.
#include "DurableFile.h"

#include <QFile>
#include <QTemporaryFile>

void DurableFile::giveNewFileDefaultRights()
{
    // A new file inherits its folder's access rights: nothing to do.
}

int DurableFile::takeDescriptor(QString* reason)
{
    m_temporary->setAutoRemove(false);
    m_temporary.reset();
    return m_calls.openExisting(m_temporaryPath, FileCalls::Access::ReadWrite, reason);
}

void DurableFile::closeDescriptor()
{
    m_calls.close(m_fd);
}

void DurableFile::letGoOfDescriptor()
{
    if (m_fd >= 0) {
        m_calls.close(m_fd);
    }
    if (!m_temporaryPath.isEmpty()) {
        QFile::remove(m_temporaryPath);
    }
}
