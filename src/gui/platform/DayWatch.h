#pragma once

#include <QObject>

#include <functional>

class QTimer;
class QWidget;

// Keeps what a window shows of today (dates counted from today, the current date) on the
// current calendar day while the window is on the screen: the window's follow function runs
// each time the window is shown and then every half minute until it is hidden; it looks at the
// day through the program's clock and brings what it shows up to date when the day has
// changed. A short steady beat rather than one timer armed for midnight, which a clock set
// anew or a machine woken from sleep would leave firing at the wrong time or never.
class DayWatch final : public QObject {
public:
    // The object name of the watch's timer, by which a test finds and drives it.
    static constexpr const char* kTimerName = "DayWatch";
    static constexpr int kIntervalMs = 30 * 1000;

    // Watches the window (and is destroyed with it).
    DayWatch(QWidget* window, std::function<void()> follow);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    std::function<void()> m_follow;
    QTimer* m_timer;
};
