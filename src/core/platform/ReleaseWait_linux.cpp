// Linux: the closes of the file come from inotify.

#include "ReleaseWait.h"

#include <cstdio>
#include <poll.h>
#include <sys/inotify.h>
#include <thread>
#include <unistd.h>

ReleaseWait::~ReleaseWait()
{
    if (m_closes >= 0) {
        ::close(m_closes);
    }
}

void ReleaseWait::watch(int fd)
{
    if (m_closes >= 0) {
        return;
    }
    m_closes = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_closes < 0) {
        return;
    }
    // The file as this process holds it open: no look-up of its name on the drive, and the file
    // itself even if it was renamed meanwhile.
    char held[64];
    std::snprintf(held, sizeof held, "/proc/self/fd/%d", fd);
    if (::inotify_add_watch(m_closes, held, IN_CLOSE_WRITE) < 0) {
        ::close(m_closes);
        m_closes = -1;
    }
}

void ReleaseWait::wait(std::chrono::microseconds pause)
{
    if (m_closes < 0) {
        std::this_thread::sleep_for(pause);
        return;
    }
    using namespace std::chrono;
    const auto whole = duration_cast<seconds>(pause);
    const timespec timeout = {static_cast<time_t>(whole.count()),
                              static_cast<long>(duration_cast<nanoseconds>(pause - whole).count())};
    pollfd closes = {m_closes, POLLIN, 0};
    if (::ppoll(&closes, 1, &timeout, nullptr) > 0) {
        // Every close reported so far is taken: one try answers them all.
        char events[4096];
        while (::read(m_closes, events, sizeof events) > 0) {
        }
    }
}
