#pragma once

#include "core/platform/FileCalls.h"

#include <QSet>
#include <QTemporaryFile>

#include <algorithm>
#include <array>
#include <cerrno>

// The calls of a safe write as a failing disk gives them: one step fails at its n-th call (and,
// when told, at every call after it) with the given error; every call is counted, and every
// other call is the system's own. Writes may be told to take only a few bytes a call, so that a
// failure can come after part of the bytes went out.
class FailingFileCalls final : public FileCalls {
public:
    enum class Step {
        None,
        CreateTemporary,
        Write,
        Sync,
        Rename,
        OpenExisting,
        ReadAt,
        WriteAt,
        Resize,
    };
    static constexpr std::size_t kSteps = 9;

    Step failing = Step::None;
    // The call of the failing step that fails, counted from 1.
    int failAt = 1;
    // Every later call of the step fails too, as on a disk that stays full or broken.
    bool keepFailing = false;
    int error = ENOSPC;
    // The most bytes one write or writeAt takes; 0 for no limit.
    qint64 writeLimit = 0;

    int count(Step step) const { return m_calls[static_cast<std::size_t>(step)]; }

    bool createTemporary(QTemporaryFile& file, QString* reason) override
    {
        return !fails(Step::CreateTemporary, reason) && FileCalls::createTemporary(file, reason);
    }
    qint64 write(int fd, const char* bytes, qint64 size, QString* reason) override
    {
        return fails(Step::Write, reason) ? -1 : FileCalls::write(fd, bytes, limited(size), reason);
    }
    bool sync(int fd, QString* reason) override
    {
        return !fails(Step::Sync, reason) && FileCalls::sync(fd, reason);
    }
    bool rename(const QString& from, const QString& to, bool replace, QString* reason) override
    {
        return !fails(Step::Rename, reason) && FileCalls::rename(from, to, replace, reason);
    }
    // The opens and reads of a write in place; a file opened only to be read is not counted.
    int openExisting(const QString& path, Access access, QString* reason,
                     OpenFailure* failure) override
    {
        if (access == Access::Read) {
            return FileCalls::openExisting(path, access, reason, failure);
        }
        if (fails(Step::OpenExisting, reason)) {
            if (failure) {
                *failure = OpenFailure::System;
            }
            return -1;
        }
        const int fd = FileCalls::openExisting(path, access, reason, failure);
        m_writable.insert(fd);
        return fd;
    }
    qint64 readAt(int fd, qint64 offset, char* bytes, qint64 size, QString* reason) override
    {
        if (m_writable.contains(fd) && fails(Step::ReadAt, reason)) {
            return -1;
        }
        return FileCalls::readAt(fd, offset, bytes, size, reason);
    }
    void close(int fd) override
    {
        m_writable.remove(fd);
        FileCalls::close(fd);
    }
    qint64 writeAt(int fd, qint64 offset, const char* bytes, qint64 size, QString* reason) override
    {
        return fails(Step::WriteAt, reason)
                   ? -1
                   : FileCalls::writeAt(fd, offset, bytes, limited(size), reason);
    }
    bool resize(int fd, qint64 size, QString* reason) override
    {
        return !fails(Step::Resize, reason) && FileCalls::resize(fd, size, reason);
    }

private:
    bool fails(Step step, QString* reason)
    {
        const int call = ++m_calls[static_cast<std::size_t>(step)];
        if (step != failing || call < failAt || (call > failAt && !keepFailing)) {
            return false;
        }
        *reason = qt_error_string(error);
        return true;
    }
    qint64 limited(qint64 size) const { return writeLimit > 0 ? std::min(size, writeLimit) : size; }

    std::array<int, kSteps> m_calls = {};
    QSet<int> m_writable;
};
