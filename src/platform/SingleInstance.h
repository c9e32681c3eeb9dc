#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

// One copy of the program per station: a lock file in the user's runtime folder, held for the
// whole run. A lock left behind by a copy that crashed or was killed is recognised (its process
// is gone) and taken over, so it never blocks the next start.
class SingleInstance {
public:
    // folder: where the lock lives; empty for the user's runtime folder.
    explicit SingleInstance(const QString& folder = QString());

    enum class Result {
        // This is the only running copy; the lock is held until destruction.
        Acquired,
        AnotherCopyRuns,
        // The lock file could not be made (a read-only or missing folder): see reason().
        CannotCheck,
    };
    Result acquire();
    // Why the last acquire() could not check: the system's reason.
    QString reason() const { return m_reason; }

    QString lockPath() const { return m_path; }

private:
    QString m_path;
    QString m_reason;
    std::unique_ptr<QLockFile> m_lock;
};
