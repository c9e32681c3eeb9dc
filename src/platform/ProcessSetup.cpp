/*
 * Ignores SIGXFSZ outside Windows, so a write over the size limit fails instead of ending the
 * process.
 */
#include "ProcessSetup.h"

#include <QtGlobal>

#ifndef Q_OS_WIN
#include <csignal>
#endif

void PrepareProcess()
{
#ifndef Q_OS_WIN
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}
