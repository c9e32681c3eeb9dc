#include "StationFolder.h"

#include <QCoreApplication>
#include <QDir>

#include <shlobj.h>
#include <windows.h>

namespace {

// The machine's folder for program data shared by every account (normally C:\ProgramData,
// %ProgramData%): the system's known folder, or the environment's value should the system not
// name it.
QString programDataFolder()
{
    PWSTR path = nullptr;
    QString folder;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_ProgramData, KF_FLAG_DEFAULT, nullptr, &path))) {
        folder = QString::fromWCharArray(path);
    }
    CoTaskMemFree(path);
    if (folder.isEmpty()) {
        folder = qEnvironmentVariable("ProgramData");
    }
    return QDir::fromNativeSeparators(folder);
}

} // namespace

StationFolder stationFolder(const QString& installedFolder)
{
    if (!installedFolder.isEmpty()) {
        return {QDir(programDataFolder()).filePath(installedFolder), DriveC::StationFolder};
    }
    return {QCoreApplication::applicationDirPath(), DriveC::MachineDrive};
}
