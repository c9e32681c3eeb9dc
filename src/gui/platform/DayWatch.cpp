/*
 * Runs the follow function when the window is shown and every kIntervalMs until it is hidden, by
 * filtering the window's own show and hide events.
 */
#include "DayWatch.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

DayWatch::DayWatch(QWidget* window, std::function<void()> follow)
    : QObject(window)
    , m_window(window)
    , m_follow(std::move(follow))
    , m_timer(new QTimer(this))
{
    m_timer->setObjectName(QLatin1StringView(kTimerName));
    m_timer->setInterval(kIntervalMs);
    connect(m_timer, &QTimer::timeout, this, [this] { m_follow(); });
    window->installEventFilter(this);
    // A window that is already visible sends no Show event, so the beat has to start here.
    if (window->isVisible()) {
        m_timer->start();
    }
}

bool DayWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window) {
        if (event->type() == QEvent::Show) {
            m_follow();
            m_timer->start();
        } else if (event->type() == QEvent::Hide) {
            m_timer->stop();
        }
    }
    return QObject::eventFilter(watched, event);
}
