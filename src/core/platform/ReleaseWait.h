#pragma once

#include <chrono>

// A pause between two tries at a lock that another holder keeps, cut short when that holder lets
// go. On Linux a holder on this machine lets go of a file by closing it after writing, and the
// system tells of that close (inotify), so a waiter tries again at once instead of sleeping on
// while the lock is free. Holders on other machines sharing a network drive are not seen that
// way: for them, and on other systems, the pause is waited out.
class ReleaseWait {
public:
    ReleaseWait() = default;
    ~ReleaseWait();
    ReleaseWait(const ReleaseWait&) = delete;
    ReleaseWait& operator=(const ReleaseWait&) = delete;

    // Starts looking for closes of the open file (its POSIX descriptor). Done before the next
    // try at the lock, so that a close after that try is never missed.
    void watch(int fd);

    // Waits until a close seen since the last wait, or at most for the pause.
    void wait(std::chrono::microseconds pause);

private:
    // Where the system reports the closes; none while nothing is watched.
    int m_closes = -1;
};
