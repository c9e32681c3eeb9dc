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

    // True when this is the only running copy; the lock is then held until destruction.
    bool acquire();

    QString lockPath() const { return m_path; }

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};
