/*
 * Uses the build's installed folder, or else the program's own folder; drive C: is always the
 * station folder.
 */
#include "StationFolder.h"

#include <QCoreApplication>

StationFolder stationFolder(const QString& installedFolder)
{
    if (!installedFolder.isEmpty()) {
        return {installedFolder, DriveC::StationFolder};
    }
    return {QCoreApplication::applicationDirPath(), DriveC::StationFolder};
}
