/*
 * On POSIX systems, ignores SIGXFSZ and clears the umask's group bits; on Windows both calls do
 * nothing.
 */
#include "ProcessSetup.h"

#include <QtGlobal>

#ifndef Q_OS_WIN
#include <csignal>
#include <sys/stat.h>
#endif

void prepareProcess()
{
#ifndef Q_OS_WIN
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

void shareNewFilesWithGroup()
{
#ifndef Q_OS_WIN
    // umask cannot only be read, so it is set to 0 to learn the old mask, then put back without
    // the group bits.
    const mode_t mask = ::umask(0);
    ::umask(mask & ~static_cast<mode_t>(S_IRWXG));
#endif
}
