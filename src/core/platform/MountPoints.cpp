#include "MountPoints.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// The folder as the table would name it: clean, without a trailing slash, symbolic links
// resolved where it exists.
QString comparable(const QString& folder)
{
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return QDir::cleanPath(canonical.isEmpty() ? folder : canonical);
}

// A field of the table with its octal escapes ("\040" for a blank) turned back into bytes.
QByteArray unescaped(const QByteArray& field)
{
    QByteArray result;
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field.at(i) == '\\' && i + 3 < field.size()) {
            bool ok = false;
            const int value = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok && value < 256) {
                result.append(static_cast<char>(value));
                i += 3;
                continue;
            }
        }
        result.append(field.at(i));
    }
    return result;
}

} // namespace

namespace MountPoints {

bool isMountPoint(const QString& folder)
{
#ifdef Q_OS_WIN
    Q_UNUSED(folder);
    return false;
#else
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
#endif
}

QString systemTable()
{
#ifdef Q_OS_WIN
    return QString();
#else
    return u"/etc/fstab"_s;
#endif
}

bool listedIn(const QString& tablePath, const QString& folder)
{
    if (tablePath.isEmpty() || folder.isEmpty()) {
        return false;
    }
    QFile table(tablePath);
    if (!table.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QString wanted = comparable(folder);
    while (!table.atEnd()) {
        const QByteArray line = table.readLine().simplified();
        if (line.isEmpty() || line.startsWith('#')) {
            continue;
        }
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 2) {
            continue;
        }
        const QString mountPoint = QFile::decodeName(unescaped(fields.at(1)));
        if (QDir::isAbsolutePath(mountPoint) && comparable(mountPoint) == wanted) {
            return true;
        }
    }
    return false;
}

} // namespace MountPoints
