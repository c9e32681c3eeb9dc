#include "BackgroundCall.h"

#include <QThread>

BackgroundCall::BackgroundCall(QObject* parent)
    : QObject(parent)
{
}

BackgroundCall::~BackgroundCall()
{
    if (m_thread) {
        m_thread->wait();
    }
}

bool BackgroundCall::start(std::function<void()> call)
{
    if (m_thread) {
        return false;
    }
    m_thread.reset(QThread::create(std::move(call)));
    // Queued to this object's thread: the call's thread has ended its call (and everything it
    // stored is seen) before finished() is emitted here.
    connect(m_thread.get(), &QThread::finished, this, [this] {
        m_thread->wait();
        m_thread.reset();
        Q_EMIT finished();
    });
    m_thread->start();
    return true;
}
