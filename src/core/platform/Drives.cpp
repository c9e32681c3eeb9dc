#include "Drives.h"

#include <QDir>
#include <QDirIterator>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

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

DriveMap::DriveMap(const QString& appPath, const IniEntries& drivesSection)
{
#ifdef Q_OS_WIN
    Q_UNUSED(appPath);
    Q_UNUSED(drivesSection);
#else
    m_folders.insert(u'C', QDir::cleanPath(appPath));
    for (const auto& [key, folder] : drivesSection) {
        const auto letter = driveLetter(key);
        const bool keyIsLetter = key.size() == 1 || (key.size() == 2 && key.at(1) == u':');
        if (!letter || !keyIsLetter || !QDir::isAbsolutePath(folder)) {
            continue;
        }
        m_folders.insert(*letter, QDir::cleanPath(folder));
    }
#endif
}

QString DriveMap::folderOf(QChar letter) const
{
#ifdef Q_OS_WIN
    const QString root = QString(letter.toUpper()) + u":/"_s;
    return QDir(root).exists() ? root : QString();
#else
    return m_folders.value(letter.toUpper());
#endif
}

QString DriveMap::resolve(const QString& drivePath) const
{
    const auto letter = driveLetter(drivePath);
    if (!letter || drivePath.size() < 2 || drivePath.at(1) != u':') {
        return QString();
    }
    const QString folder = folderOf(*letter);
    if (folder.isEmpty()) {
        return QString();
    }
    QString rest = drivePath.mid(2);
    rest.replace(u'\\', u'/');
    while (rest.startsWith(u'/')) {
        rest.remove(0, 1);
    }
    return rest.isEmpty() ? folder : QDir(folder).filePath(rest);
}

QStringList DriveMap::driveList() const
{
    QStringList list;
#ifdef Q_OS_WIN
    for (const QFileInfo& drive : QDir::drives()) {
        list.append(QDir::toNativeSeparators(drive.absolutePath()).left(2));
    }
#else
    for (auto it = m_folders.cbegin(); it != m_folders.cend(); ++it) {
        list.append(QString(it.key()) + u": "_s + it.value());
    }
#endif
    return list;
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
    QDirIterator it(folder, QDir::Files | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        if (isOrdinaryFile(it.nextFileInfo())) {
            return true;
        }
    }
    return false;
}
