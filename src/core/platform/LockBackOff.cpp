/*
 * Keeps the time of the last lock release in a process-wide atomic, so leaveTimeForWaiters can
 * sleep out what is left of a 150-microsecond window after it. LockBackOff::pause stops once its
 * calls or its patience are used up, and otherwise waits a randomized pause that doubles each
 * time.
 */
#include "LockBackOff.h"

#include "ExclusiveFile.h"

#include <QRandomGenerator>

#include <algorithm>
#include <atomic>
#include <thread>

namespace {

constexpr std::chrono::microseconds kHandOver{150};
std::atomic<std::chrono::steady_clock::rep> g_lastRelease{0};

} // namespace

void noteRelease()
{
    g_lastRelease = std::chrono::steady_clock::now().time_since_epoch().count();
}

void leaveTimeForWaiters()
{
    using namespace std::chrono;
    const steady_clock::time_point released{steady_clock::duration(g_lastRelease.load())};
    const auto since = steady_clock::now() - released;
    // With no release yet the stored 0 lies far in the past, so nothing sleeps; a negative gap
    // also skips the sleep.
    if (since >= steady_clock::duration::zero() && since < kHandOver) {
        std::this_thread::sleep_for(kHandOver - since);
    }
}

LockBackOff::LockBackOff(std::chrono::milliseconds patience)
    : m_patience(patience)
{
    m_waited.start();
}

bool LockBackOff::pause()
{
    using namespace std::chrono;
    const auto left =
        duration_cast<microseconds>(m_patience) - microseconds(m_waited.nsecsElapsed() / 1000);
    if (m_calls >= ExclusiveFile::kMaxLockCalls || left <= microseconds::zero()) {
        return false;
    }
    // The first pause is 50 plus 0 to 50, so 50 to 100 microseconds; later ones double to 200, 400
    // and so on, up to 10000.
    const auto drawn =
        microseconds(m_next.count() / 2 + static_cast<qint64>(QRandomGenerator::global()->bounded(
                                              static_cast<quint32>(m_next.count() / 2 + 1))));
    // A pause never runs past the patience that is left.
    m_release.wait(std::min(drawn, left));
    m_next = std::min(m_next * 2, duration_cast<microseconds>(kLongestPause));
    return true;
}
