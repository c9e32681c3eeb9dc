#pragma once

#include "Drives.h"

#include <QString>

// Where a station keeps its settings file (and, by default, its log), and what its drive C: is.
struct StationFolder {
    QString path;
    DriveC driveC = DriveC::StationFolder;
};

// The station folder of this run. installedFolder is the one the build was made for
// (BRENLOWICK_STATION_DIR). Empty: the program was copied into a folder of its own, which is the
// station's folder (on Windows drive C: then stays the machine's own C:). Otherwise the program
// is installed and never writes its own folder: elsewhere than on Windows installedFolder is
// the station's folder; on Windows it is a folder name in the machine's folder for program data,
// looked up at each start (normally C:\ProgramData\Brenlowick). An installed station's folder
// is its drive C:.
StationFolder stationFolder(const QString& installedFolder);
