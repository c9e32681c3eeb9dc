#pragma once

#include "core/platform/Clock.h"

#include <functional>

// A clock that stands still until the test moves it. A wait of one second moves it one second
// on at once and may run a hook (to release a lock after so many waits, say).
class ManualClock final : public Clock {
public:
    explicit ManualClock(QDateTime now = QDateTime(QDate(2001, 3, 14), QTime(14, 5, 33)))
        : m_now(std::move(now))
    {
    }

    QDateTime now() const override { return m_now; }
    void waitOneSecond() override
    {
        m_now = m_now.addSecs(1);
        ++waits;
        if (onWait) {
            onWait(waits);
        }
    }

    void set(const QDateTime& now) { m_now = now; }
    void advanceDays(int days) { m_now = m_now.addDays(days); }

    int waits = 0;
    std::function<void(int waitsSoFar)> onWait;

private:
    QDateTime m_now;
};
