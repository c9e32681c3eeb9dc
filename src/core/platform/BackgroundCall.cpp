#include "BackgroundCall.h"

#include <QThreadPool>

BackgroundCall::BackgroundCall(QObject* parent)
    : QObject(parent)
{
}

BackgroundCall::~BackgroundCall()
{
    // The finished() still queued, if any, goes with this object.
    if (m_running) {
        m_ended.acquire();
    }
}

bool BackgroundCall::start(std::function<void()> call)
{
    if (m_running) {
        return false;
    }
    m_running = true;
    QThreadPool::globalInstance()->start([this, call = std::move(call)] {
        call();
        // Queued to this object's thread, before the semaphore lets the owner go on (and
        // perhaps destroy this object, which then drops the queued call with it).
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_running) {
                    m_running = false;
                    m_ended.acquire();
                    Q_EMIT finished();
                }
            },
            Qt::QueuedConnection);
        m_ended.release();
    });
    return true;
}

bool BackgroundCall::waitFor(int milliseconds)
{
    if (!m_running) {
        return true;
    }
    if (!m_ended.tryAcquire(1, milliseconds)) {
        return false;
    }
    m_running = false;
    return true;
}
