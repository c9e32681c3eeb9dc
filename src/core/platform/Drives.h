#pragma once

#include "IniFile.h"

#include <QChar>
#include <QFileInfo>
#include <QMap>
#include <QString>
#include <QStringList>

// What drive C: is: the station's folder (every build on Linux and macOS, and the installed
// build on Windows, whose station folder is %ProgramData%\Brenlowick), or the machine's own
// drive C: (the program copied into a folder of its own on Windows).
enum class DriveC { StationFolder, MachineDrive };

// Drive letters as the settings name them ("C:\", "N:\LOG"). Each letter maps to a folder: C:
// is the station's folder (or, see DriveC, the machine's C:), and the settings file's [Drives]
// section adds letters or remaps C (N=/mnt/circulation, N=\\server\circulation). Any other
// letter is the machine's drive of that letter on Windows; elsewhere it is a drive that cannot
// be reached.
class DriveMap {
public:
    DriveMap() = default;
    // stationFolder is the station's folder; drivesSection the entries of [Drives]. Entries
    // whose key is not one letter (optionally with its colon) or whose folder is not absolute
    // are ignored.
    DriveMap(const QString& stationFolder, const IniEntries& drivesSection,
             DriveC driveC = DriveC::StationFolder);

    // The folder of a drive letter, or an empty text when the drive cannot be reached.
    QString folderOf(QChar letter) const;
    // "X:\rest" as a file path (backslashes become slashes); an empty text when the text does
    // not begin with a drive letter and a colon or the drive cannot be reached.
    QString resolve(const QString& drivePath) const;
    // The drives in letter order, for the settings editor's drive list: each mapped letter as
    // "X: folder" (the folder in the system's own separators), each of the machine's own drives
    // as "X:".
    QStringList driveList() const;

    // A regular file whose name does not begin with a dot: what the drive check and the
    // archive search look for.
    static bool isOrdinaryFile(const QFileInfo& info);
    // Whether the folder holds at least one ordinary file.
    static bool hasOrdinaryFile(const QString& folder);

private:
    // The machine's own drives (platform code: Drives_win.cpp, Drives_posix.cpp): the root
    // folder of the drive with this letter ("D:/"), empty when there is none; and the letters
    // of those there are now.
    static QString machineDriveFolder(QChar letter);
    static QList<QChar> machineDriveLetters();

    QMap<QChar, QString> m_folders;
};
