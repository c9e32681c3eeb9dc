#pragma once

#include <QObject>

#include <functional>
#include <memory>

class QThread;

// Runs one call off the calling thread, on a thread of its own, and says when it is done by
// the signal finished(), delivered on the thread that owns this object (the window thread):
// file work that can block for as long as a network share does not answer (the log's append,
// its look at the drive) runs here, so that the windows go on repainting meanwhile. One call
// at a time; the call's outcome is whatever the call stores, read once finished() came.
class BackgroundCall : public QObject {
    Q_OBJECT
public:
    explicit BackgroundCall(QObject* parent = nullptr);
    // Waits for a call still under way: its outcome must never be dropped while it may land.
    ~BackgroundCall() override;

    // Starts the call; false (and nothing started) while the previous one is under way.
    bool start(std::function<void()> call);
    bool running() const { return m_thread != nullptr; }

Q_SIGNALS:
    void finished();

private:
    std::unique_ptr<QThread> m_thread;
};
