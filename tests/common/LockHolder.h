#pragma once

#include <QString>

#include <sys/types.h>

// Another process holding the log's lock, as another station would: a child process opens the
// file (creating it), takes the same exclusive open-file-description lock the program takes,
// and keeps it until released or destroyed.
class LockHolder {
public:
    explicit LockHolder(const QString& path);
    ~LockHolder();

    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    // True once the child holds the lock.
    bool holding() const { return m_holding; }
    // Ends the child; the kernel drops its lock.
    void release();

private:
    pid_t m_child = -1;
    int m_releasePipe = -1;
    bool m_holding = false;
};
