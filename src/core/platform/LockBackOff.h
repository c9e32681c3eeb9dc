#pragma once

#include "ReleaseWait.h"

#include <QElapsedTimer>

#include <chrono>

// How a station waits for the lock of an exclusive file (ExclusiveFile), on every system.

// A station that let go of the lock a moment ago and comes straight back for it leaves it free
// for a moment first (leaveTimeForWaiters, after noteRelease). Stations that wait poll only now
// and then (see LockBackOff); without the pause a station writing line after line would take
// the lock again every time, and the waiting ones would run out of attempts. A station that
// scans at any human pace never pauses.
void noteRelease();
void leaveTimeForWaiters();

// The waits between lock calls while another holder refuses the lock: the first pause is
// 100 microseconds and each next one twice as long, up to 10 milliseconds. A line is written in
// well under a millisecond, so the first calls come soon; a station that waits longer polls the
// file server no more than a hundred times a second. Each pause is drawn between its half and
// its whole, so that stations that were refused together do not all come back together. A pause
// ends early when a holder on this machine lets go (ReleaseWait), so that the lock is not left
// free while its waiters sleep.
class LockBackOff {
public:
    explicit LockBackOff(std::chrono::milliseconds patience);

    // Counts one lock call; called before each.
    void counting() { ++m_calls; }

    // Ends the pauses early when the open file is let go; called before the next lock call.
    void watchReleases(int fd) { m_release.watch(fd); }

    // Waits before the next call; false when the patience or the allowed calls are used up.
    bool pause();

private:
    static constexpr std::chrono::milliseconds kLongestPause{10};
    std::chrono::milliseconds m_patience;
    std::chrono::microseconds m_next{100};
    QElapsedTimer m_waited;
    int m_calls = 0;
    ReleaseWait m_release;
};
