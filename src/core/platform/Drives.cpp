/*
 * Maps drive-letter paths to folders. The constructor fills a letter-to-folder map from the
 * station folder and the [Drives] entries, and folderOf falls back to the platform's machine
 * drives for unmapped letters. resolve turns "X:\rest" into a path through folderOf, and driveList
 * merges machine letters with mapped ones.
 */
#include "Drives.h"

#include <QDir>
#include <QDirIterator>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Only the first character counts, upper-cased: "n" and "nope" both give 'N', while "1" gives
// none.
std::optional<QChar> driveLetter(const QString& text)
{
    if (text.isEmpty()) {
        return std::nullopt;
    }
    const QChar letter = text.at(0).toUpper();
    if (letter < u'A' || letter > u'Z') {
        return std::nullopt;
    }
    return letter;
}

} // namespace

DriveMap::DriveMap(const QString& stationFolder, const IniEntries& drivesSection, DriveC driveC)
{
    // C goes in first, so a [Drives] entry for C replaces it.
    if (driveC == DriveC::StationFolder) {
        m_folders.insert(u'C', QDir::cleanPath(stationFolder));
    }
    for (const auto& [key, folder] : drivesSection) {
        const auto letter = driveLetter(key);
        // Accepts "N" or "N:" only; "N:\" or "NET" is skipped.
        const bool keyIsLetter = key.size() == 1 || (key.size() == 2 && key.at(1) == u':');
        if (!letter || !keyIsLetter || !QDir::isAbsolutePath(folder)) {
            continue;
        }
        m_folders.insert(*letter, QDir::cleanPath(folder));
    }
}

QString DriveMap::folderOf(QChar letter) const
{
    const auto mapped = m_folders.constFind(letter.toUpper());
    // A mapped letter wins over the machine's drive of that letter.
    return mapped != m_folders.cend() ? *mapped : machineDriveFolder(letter.toUpper());
}

QString DriveMap::resolve(const QString& drivePath) const
{
    const auto letter = driveLetter(drivePath);
    // With N=/mnt/circ, "N:\LOG\a.txt" gives "/mnt/circ/LOG/a.txt", and "N:" alone gives
    // "/mnt/circ".
    if (!letter || drivePath.size() < 2 || drivePath.at(1) != u':') {
        return QString();
    }
    const QString folder = folderOf(*letter);
    if (folder.isEmpty()) {
        return QString();
    }
    QString rest = drivePath.mid(2);
    rest.replace(u'\\', u'/');
    // Leading slashes are dropped so that filePath joins rest below the folder instead of taking
    // it as absolute.
    while (rest.startsWith(u'/')) {
        rest.remove(0, 1);
    }
    return rest.isEmpty() ? folder : QDir(folder).filePath(rest);
}

QStringList DriveMap::driveList() const
{
    QMap<QChar, QString> entries;
    for (const QChar letter : machineDriveLetters()) {
        entries.insert(letter, QString(letter) + u':');
    }
    // Mapped letters are inserted after the machine's, so they show with their folder.
    for (auto it = m_folders.cbegin(); it != m_folders.cend(); ++it) {
        entries.insert(it.key(),
                       QString(it.key()) + u": "_s + QDir::toNativeSeparators(it.value()));
    }
    return entries.values();
}

bool DriveMap::isOrdinaryFile(const QFileInfo& info)
{
    return info.isFile() && !info.fileName().startsWith(u'.') && !info.isHidden();
}

bool DriveMap::hasOrdinaryFile(const QString& folder)
{
    if (folder.isEmpty()) {
        return false;
    }
    // Stops at the first ordinary file it finds.
    QDirIterator it(folder, QDir::Files | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        if (isOrdinaryFile(it.nextFileInfo())) {
            return true;
        }
    }
    return false;
}
