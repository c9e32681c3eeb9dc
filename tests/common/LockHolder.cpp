#include "LockHolder.h"

#include <QFile>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

LockHolder::LockHolder(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    int ready[2];
    int release[2];
    if (::pipe(ready) != 0 || ::pipe(release) != 0) {
        return;
    }
    m_child = ::fork();
    if (m_child == 0) {
        // Only async-signal-safe calls from here on.
        ::close(ready[0]);
        ::close(release[1]);
        const int fd = ::open(name.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
        struct flock lock = {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        const char status = (fd >= 0 && ::fcntl(fd, F_OFD_SETLK, &lock) == 0) ? '1' : '0';
        if (::write(ready[1], &status, 1) != 1) {
            ::_exit(1);
        }
        char ignored;
        while (::read(release[0], &ignored, 1) > 0) {
        }
        ::_exit(0);
    }
    ::close(ready[1]);
    ::close(release[0]);
    m_releasePipe = release[1];
    char status = '0';
    m_holding = m_child > 0 && ::read(ready[0], &status, 1) == 1 && status == '1';
    ::close(ready[0]);
}

LockHolder::~LockHolder()
{
    release();
}

void LockHolder::release()
{
    if (m_releasePipe >= 0) {
        ::close(m_releasePipe);
        m_releasePipe = -1;
    }
    if (m_child > 0) {
        int status = 0;
        ::waitpid(m_child, &status, 0);
        m_child = -1;
    }
    m_holding = false;
}
