#pragma once

#include <QObject>
#include <QSemaphore>

#include <functional>

// Runs one call off the calling thread, on a thread of Qt's global pool (kept between calls,
// so that a call costs no new thread), and says when it is done by the signal finished(),
// delivered on the thread that owns this object (the window thread): file work that can block
// for as long as a network share does not answer (the log's append, its look at the drive)
// runs here, so that the windows go on repainting meanwhile. One call at a time; the call's
// outcome is whatever the call stores, read once it is done.
class BackgroundCall : public QObject {
    Q_OBJECT
public:
    explicit BackgroundCall(QObject* parent = nullptr);
    // Waits for a call still under way: its outcome must never be dropped while it may land.
    ~BackgroundCall() override;

    // Starts the call; false (and nothing started) while the previous one is under way.
    bool start(std::function<void()> call);
    bool running() const { return m_running; }

    // Waits up to the given time for the call to end, blocking the calling thread; true when
    // it has ended (finished() is then not emitted). Most calls end within milliseconds, and
    // a short wait spares them the round trip through the event loop.
    bool waitFor(int milliseconds);

Q_SIGNALS:
    void finished();

private:
    bool m_running = false;
    QSemaphore m_ended;
};
