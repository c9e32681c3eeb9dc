#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Reading the tables in which a system lists its file systems: the table of what is mounted
// now ("/proc/self/mountinfo" on Linux) and the table of what the system mounts
// ("/etc/fstab"). Only text is read here; DriveWatch decides, per system, what a log drive that
// went away looks like.
namespace MountPoints {

// One mounted file system, as the mount table lists it.
struct Mount {
    // The table's numbers for the mount and the one it was mounted on. They only tell which of
    // the mounts listed at one place is the visible one; a drive mounted again gets new ones,
    // so they never tell whether two mounts are the same drive.
    int id = 0;
    int parent = 0;
    QString root;   // the folder of its file system that shows at the mount point (a bind mount's)
    QString point;  // where it is mounted
    QString type;   // the file system's type ("ext4", "nfs4", "cifs", "tmpfs")
    QString source; // what is mounted: a device, "server:/export", "//server/share"

    // An automount point (systemd's x-systemd.automount, autofs): the share is mounted over it
    // on the first access and taken off again when idle. A folder there holds no files, so
    // nothing can be written to it unseen.
    bool isAutomount() const { return type == u"autofs"; }

    // The same drive: the same file system shown at the same place. A share mounted again at
    // its place from the same source is the same drive, and so is an automount point and the
    // share it mounts at its place (the share is not looked at to tell which it mounts).
    bool sameDrive(const Mount& other) const
    {
        return point == other.point && ((source == other.source && root == other.root) ||
                                        isAutomount() || other.isAutomount());
    }
};

// The mounts the mount table lists; lines that are not mounts are passed over.
QList<Mount> readMountTable(QByteArrayView table);

// The mount points the file-system table lists, as written there (blanks and tabs as \040 and
// \011), made clean; entries that are no folder ("swap", "none") and comments are passed over.
QStringList readFileSystemTable(QByteArrayView table);

// The mount that holds the folder (absolute and clean, as tableForm gives it): the mount at
// its deepest mount point, following the mounts down from the root as a path lookup does, so
// that a mount hidden under another mounted over it is never taken. Nothing for a table
// without a root.
std::optional<Mount> mountHolding(const QList<Mount>& mounts, const QString& folder);

// The deepest of the points that is the folder or one of its parents; empty when none is.
QString nearestPoint(const QStringList& points, const QString& folder);

// The folder as the tables name it: absolute and clean, with its symbolic links resolved as far
// as it exists (a folder beneath an unmounted drive need not exist).
QString tableForm(const QString& folder);

} // namespace MountPoints
