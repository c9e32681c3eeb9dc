#pragma once

#include "IniFile.h"

#include <QChar>
#include <QFileInfo>
#include <QMap>
#include <QString>
#include <QStringList>

// Drive letters as the settings name them ("C:\", "N:\LOG"). On Windows a letter is the
// machine's drive. Elsewhere each letter maps to a folder: C: is the program's folder, and the
// settings file's [Drives] section adds letters or remaps C (N=/mnt/circulation). A letter
// without a folder is a drive that cannot be reached.
class DriveMap {
public:
    DriveMap() = default;
    // appPath is the program's folder; drivesSection the entries of [Drives]. Entries whose key
    // is not one letter (optionally with its colon) or whose folder is not absolute are ignored.
    DriveMap(const QString& appPath, const IniEntries& drivesSection);

    // The folder of a drive letter, or an empty text when the drive cannot be reached.
    QString folderOf(QChar letter) const;
    // "X:\rest" as a file path (backslashes become slashes); an empty text when the text does
    // not begin with a drive letter and a colon or the drive cannot be reached.
    QString resolve(const QString& drivePath) const;
    // The drives in letter order, each "X: folder", for the settings editor's drive list.
    QStringList driveList() const;

    // A regular file whose name does not begin with a dot: what the drive check and the
    // archive search look for.
    static bool isOrdinaryFile(const QFileInfo& info);
    // Whether the folder holds at least one ordinary file.
    static bool hasOrdinaryFile(const QString& folder);

private:
    QMap<QChar, QString> m_folders;
};
