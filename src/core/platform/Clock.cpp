#include "Clock.h"

#include <QElapsedTimer>
#include <QThread>

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

void SystemClock::waitOneSecond()
{
    // The monotonic clock, not the wall clock: a time-of-day change must not shorten or
    // lengthen the wait.
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < 1000) {
        QThread::msleep(static_cast<unsigned long>(1000 - elapsed.elapsed()));
    }
}
