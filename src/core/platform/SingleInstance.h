#pragma once

#include <QString>

#include <memory>

// One copy of the program per station, whichever account starts it: an exclusive advisory
// lock on a lock file in the station's folder, held for the whole run (on Windows the file
// opened without sharing, and a mutex in the machine's global namespace named after the
// station's folder, so that a copy in another user's session is refused too). The system lets go of
// the lock when its holder ends in any way (a crash, a kill, a power cut), so a copy that died
// never blocks the next start; the file itself is never deleted, so that no two copies can
// ever lock two different files of the same name.
class SingleInstance {
public:
    enum class Outcome {
        Acquired,      // this is the only running copy; the lock is held until destruction
        HeldByAnother, // another copy runs
        Failed,        // whether another copy runs could not be checked (see errorString())
    };

    // folder: the station's folder, where the lock file lives.
    explicit SingleInstance(const QString& folder);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    Outcome acquire();

    // The system's reason for the last Failed.
    QString errorString() const { return m_error; }
    QString lockPath() const { return m_path; }

    // The lock file's name inside the station's folder. It starts with a dot, so it is no
    // ordinary file for the log drive's check and never looks like a log archive.
    static QString fileName();

private:
    // What this system holds while the lock is held (SingleInstance_<system>.cpp).
    struct Held;

    QString m_path;
    QString m_error;
    std::unique_ptr<Held> m_held;
};
