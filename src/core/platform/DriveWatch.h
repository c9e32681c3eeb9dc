#pragma once

#include <QString>
#include <QStringList>

#include <memory>

// Whether the log's folders are still on the drives they were on at start-up, so that a log
// drive that went away (a share or a stick pulled) is noticed instead of being replaced by the
// bare folder beneath it, where a new log would be written unseen.
//
// Linux: the drive of a folder is the mount that holds it in the mount table
// (/proc/self/mountinfo), known by its mount point, source and root, so that a bind mount and a
// folder inside a share count. The table is read again only when the system says it changed, and
// the drive itself is never touched, so the look costs one system call per append. A share
// mounted again at its place from the same source is the same drive.
// macOS: a folder whose device differs from its parent's is a drive of its own.
// Windows: a drive letter goes away with its drive; nothing is watched.
class DriveWatch {
public:
    // Where the system lists what it mounts and what is mounted; empty where it has no such
    // table. Tests give files of their own.
    struct Tables {
        QString fileSystems; // "/etc/fstab"
        QString mounts;      // "/proc/self/mountinfo"
    };
    static Tables systemTables();

    explicit DriveWatch(Tables tables = systemTables());
    ~DriveWatch();
    DriveWatch(const DriveWatch&) = delete;
    DriveWatch& operator=(const DriveWatch&) = delete;

    // At start-up: whether the folder lies on a drive the file-system table lists that is not
    // mounted (on Linux its nearest listed mount point is not mounted; on macOS the folder itself
    // is listed and is no mount point). A table that cannot be read lists nothing.
    bool listedButNotMounted(const QString& folder) const;

    // Remembers the drive each folder is on now, in place of any remembered before.
    void watch(const QStringList& folders);

    // Of the watched folders, the drive of one that is no longer on it (its mount point), or
    // empty when every one is where it was.
    QString vanished();

    struct Watched;

private:
    Tables m_tables;
    std::unique_ptr<Watched> m_watched;
};
