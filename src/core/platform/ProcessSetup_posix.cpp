// The process's set-up on Linux, macOS and other POSIX systems.

#include "ProcessSetup.h"

#include <csignal>
#include <sys/stat.h>

void prepareProcess()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

void shareNewFilesWithGroup()
{
    const mode_t mask = ::umask(0);
    ::umask(mask & ~static_cast<mode_t>(S_IRWXG));
}
