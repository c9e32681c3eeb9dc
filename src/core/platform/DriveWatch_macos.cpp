// macOS: a folder is a drive of its own when its device differs from its parent folder's.

#include "DriveWatch.h"

#include "MountPoints.h"

#include <QFile>

#include <utility>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// True when the folder's device differs from its parent folder's (or it is the root of the
// file system). False when the folder cannot be examined or is not a folder.
bool isMountPoint(const QString& folder)
{
    if (folder.isEmpty()) {
        return false;
    }
    const QByteArray self = QFile::encodeName(folder);
    const QByteArray parent = QFile::encodeName(folder + u"/.."_s);
    struct stat own = {};
    struct stat above = {};
    if (::stat(self.constData(), &own) != 0 || !S_ISDIR(own.st_mode) ||
        ::stat(parent.constData(), &above) != 0) {
        return false;
    }
    return own.st_dev != above.st_dev || own.st_ino == above.st_ino;
}

} // namespace

struct DriveWatch::Watched {
    // The watched folders that were drives of their own.
    QStringList mountPoints;
};

DriveWatch::Tables DriveWatch::systemTables()
{
    return {u"/etc/fstab"_s, QString()};
}

DriveWatch::DriveWatch(Tables tables)
    : m_tables(std::move(tables))
{
}

DriveWatch::~DriveWatch() = default;

bool DriveWatch::listedButNotMounted(const QString& folder) const
{
    QFile table(m_tables.fileSystems);
    if (m_tables.fileSystems.isEmpty() || !table.open(QIODevice::ReadOnly)) {
        return false;
    }
    return MountPoints::readFileSystemTable(table.readAll())
               .contains(MountPoints::tableForm(folder)) &&
           !isMountPoint(folder);
}

void DriveWatch::watch(const QStringList& folders)
{
    m_watched = std::make_unique<Watched>();
    for (const QString& folder : folders) {
        if (isMountPoint(folder)) {
            m_watched->mountPoints.append(folder);
        }
    }
}

QString DriveWatch::vanished()
{
    if (!m_watched) {
        return QString();
    }
    for (const QString& folder : m_watched->mountPoints) {
        if (!isMountPoint(folder)) {
            return folder;
        }
    }
    return QString();
}
