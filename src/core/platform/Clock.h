#pragma once

#include <QDate>
#include <QDateTime>

// The program's one way to the time of day: today's date, the time to the second, and a wait
// of one second. Tests put a clock of their own in its place so that they fix the time and
// never sleep.
class Clock {
public:
    virtual ~Clock() = default;

    // The local date and time.
    virtual QDateTime now() const = 0;
    QDate today() const { return now().date(); }

    // Returns when at least one second has passed since the call, whatever the date does
    // meanwhile (a wait across midnight is one second like any other).
    virtual void waitOneSecond() = 0;
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override;
    void waitOneSecond() override;
};
