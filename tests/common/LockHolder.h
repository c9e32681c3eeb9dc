#pragma once

#include <QString>
#include <QThread>

#include <atomic>
#include <memory>

class LogHelperProcess;

// Another process holding the log, as another station would: the log helper (loghelper hold)
// opens the file (creating it) exclusively, as the program does, and keeps it until released
// or destroyed. The helper is driven from a thread of its own, so that any thread may release
// it: a window's append waits, and so lets go of the other station, off the window thread.
class LockHolder {
public:
    explicit LockHolder(const QString& path);
    ~LockHolder();

    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    // True once the helper holds the log, until it is released.
    bool holding() const { return m_holding; }
    // Why it does not hold it, when it could not take it.
    QString whyNot() const { return m_whyNot; }
    // Tells the helper to let go and waits until it has ended; the system drops its hold.
    void release();

private:
    QThread m_thread;
    QObject* m_context = nullptr; // lives in m_thread, where the helper's process is driven
    std::unique_ptr<LogHelperProcess> m_helper;
    std::atomic<bool> m_holding{false};
    QString m_whyNot;
};
