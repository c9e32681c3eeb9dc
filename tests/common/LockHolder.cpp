/*
 * Creates, releases and deletes the helper only inside a context object that lives on a thread of
 * its own, each step sent there as a blocking queued call, so the calling thread waits until the
 * step is done.
 */
#include "LockHolder.h"

#include "LogHelperProcess.h"

LockHolder::LockHolder(const QString& path)
{
    m_thread.start();
    m_context = new QObject;
    m_context->moveToThread(&m_thread);
    // Blocking matters here: the lambda holds path by reference, and the constructor returns only
    // once m_holding is set.
    QMetaObject::invokeMethod(
        m_context,
        [this, &path] {
            m_helper = LogHelperProcess::holdLock(path, &m_whyNot);
            m_holding = m_helper != nullptr;
        },
        Qt::BlockingQueuedConnection);
}

LockHolder::~LockHolder()
{
    release();
    // Called from m_thread itself, these blocking calls would wait on themselves.
    QMetaObject::invokeMethod(
        m_context, [this] { delete m_context; }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

void LockHolder::release()
{
    QMetaObject::invokeMethod(
        m_context,
        [this] {
            if (m_helper) {
                m_helper->release();
                m_helper.reset();
            }
            m_holding = false;
        },
        Qt::BlockingQueuedConnection);
}
