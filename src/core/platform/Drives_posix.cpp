#include "Drives.h"

// Linux and macOS have no drive letters of their own: every letter is one the station maps.

QString DriveMap::machineDriveFolder(QChar /*letter*/)
{
    return QString();
}

QList<QChar> DriveMap::machineDriveLetters()
{
    return {};
}
