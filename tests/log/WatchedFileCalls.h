#pragma once

#include "core/platform/ExclusiveFile.h"

#include <cerrno>

// The exclusive file's system calls as a test watches them: every try at a lock counted, and
// cut-backs that fail, when told to, as a file system returning EIO would. Everything else is
// the system's own.
class WatchedFileCalls final : public ExclusiveFileCalls {
public:
    int lockCalls = 0;
    bool failCutBacks = false;

    bool tryLock(ExclusiveFile::Handle& file) override
    {
        ++lockCalls;
        return ExclusiveFileCalls::tryLock(file);
    }

    bool cutBack(ExclusiveFile::Handle& file, qint64 size, QString* error) override
    {
        if (failCutBacks) {
            *error = qt_error_string(EIO);
            return false;
        }
        return ExclusiveFileCalls::cutBack(file, size, error);
    }
};
