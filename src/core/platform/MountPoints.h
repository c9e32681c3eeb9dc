#pragma once

#include <QString>

// Whether a folder is a mounted file system of its own (a USB stick, a network share), so that
// a log drive that vanished is noticed instead of being replaced by the bare folder beneath it.
// On Windows a drive letter goes away with its drive, so there nothing is a mount point here.
namespace MountPoints {

// True when the folder's device differs from its parent folder's (or it is the root of the
// file system). False when the folder cannot be examined or is not a folder.
bool isMountPoint(const QString& folder);

// Where the system lists the file systems it mounts ("/etc/fstab"); empty where there is no
// such table.
QString systemTable();

// Whether the table at tablePath lists the folder as a mount point. A table that cannot be read
// lists nothing.
bool listedIn(const QString& tablePath, const QString& folder);

} // namespace MountPoints
