#include "MountPoints.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A field of a table with its octal escapes ("\040" for a blank) turned back into bytes.
QByteArray unescaped(QByteArrayView field)
{
    QByteArray result;
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field.at(i) == '\\' && i + 3 < field.size()) {
            bool ok = false;
            const int value = field.sliced(i + 1, 3).toByteArray().toInt(&ok, 8);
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

QString pathField(QByteArrayView field)
{
    return QFile::decodeName(unescaped(field));
}

// The fields of a table's line, split at blanks and tabs.
QList<QByteArrayView> fieldsOf(QByteArrayView line)
{
    QList<QByteArrayView> fields;
    qsizetype pos = 0;
    while (pos < line.size()) {
        while (pos < line.size() && (line.at(pos) == ' ' || line.at(pos) == '\t')) {
            ++pos;
        }
        const qsizetype start = pos;
        while (pos < line.size() && line.at(pos) != ' ' && line.at(pos) != '\t') {
            ++pos;
        }
        if (pos > start) {
            fields.append(line.sliced(start, pos - start));
        }
    }
    return fields;
}

template <typename Each>
void forEachLine(QByteArrayView table, Each each)
{
    qsizetype pos = 0;
    while (pos < table.size()) {
        qsizetype end = table.indexOf('\n', pos);
        if (end < 0) {
            end = table.size();
        }
        QByteArrayView line = table.sliced(pos, end - pos);
        if (line.endsWith('\r')) {
            line.chop(1);
        }
        each(line);
        pos = end + 1;
    }
}

// Whether path is point itself or lies beneath it.
bool within(const QString& path, const QString& point)
{
    if (point == u"/"_s) {
        return path.startsWith(u'/');
    }
    return path == point || (path.startsWith(point) && path.at(point.size()) == u'/');
}

} // namespace

namespace MountPoints {

QList<Mount> readMountTable(QByteArrayView table)
{
    // "36 35 98:0 /mnt1 /mnt2 rw,noatime master:1 - ext3 /dev/root rw": the mount's number, its
    // parent's, the device, the root, the mount point, options, optional fields ended by "-",
    // then the type, the source and the file system's options.
    QList<Mount> mounts;
    forEachLine(table, [&](QByteArrayView line) {
        const QList<QByteArrayView> fields = fieldsOf(line);
        const qsizetype dash = fields.indexOf(QByteArrayView("-"));
        if (dash < 6 || dash + 1 >= fields.size()) {
            return;
        }
        Mount mount;
        bool idOk = false;
        bool parentOk = false;
        mount.id = fields.at(0).toInt(&idOk);
        mount.parent = fields.at(1).toInt(&parentOk);
        if (!idOk || !parentOk) {
            return;
        }
        mount.root = pathField(fields.at(3));
        mount.point = QDir::cleanPath(pathField(fields.at(4)));
        mount.type = pathField(fields.at(dash + 1));
        // An empty source is left out of the line by some file systems.
        mount.source = dash + 2 < fields.size() ? pathField(fields.at(dash + 2)) : QString();
        if (QDir::isAbsolutePath(mount.point)) {
            mounts.append(mount);
        }
    });
    return mounts;
}

QStringList readFileSystemTable(QByteArrayView table)
{
    QStringList points;
    forEachLine(table, [&](QByteArrayView line) {
        const QList<QByteArrayView> fields = fieldsOf(line);
        if (fields.size() < 2 || fields.first().startsWith('#')) {
            return;
        }
        const QString point = pathField(fields.at(1));
        if (QDir::isAbsolutePath(point)) {
            points.append(QDir::cleanPath(point));
        }
    });
    return points;
}

std::optional<Mount> mountHolding(const QList<Mount>& mounts, const QString& folder)
{
    // The root: a mount at "/" whose parent is not in the table (it lies outside this
    // process's view).
    const Mount* current = nullptr;
    for (const Mount& mount : mounts) {
        const bool parentListed = std::any_of(mounts.begin(), mounts.end(), [&](const Mount& m) {
            return m.id == mount.parent && m.id != mount.id;
        });
        if (mount.point == u"/"_s && !parentListed) {
            current = &mount;
            break;
        }
    }
    if (!current || !folder.startsWith(u'/')) {
        return std::nullopt;
    }
    // Down the path one folder at a time, from the root itself: at each, a mount made on the
    // current one there takes over, and so does one mounted over that in turn.
    QString path = u"/"_s;
    const QStringList names = folder.split(u'/', Qt::SkipEmptyParts);
    for (qsizetype depth = 0; depth <= names.size(); ++depth) {
        // Joined by hand: QDir::cleanPath keeps a leading "//" on Windows (a network path), where
        // these tables' paths are always POSIX ones.
        if (depth > 0) {
            path = (path.endsWith(u'/') ? path : path + u'/') + names.at(depth - 1);
        }
        // (A table that is not the system's could list mounts in a circle: bounded.)
        const Mount* over = current;
        for (qsizetype hops = 0; over && hops <= mounts.size(); ++hops) {
            current = over;
            over = nullptr;
            for (const Mount& mount : mounts) {
                if (mount.parent == current->id && mount.id != current->id && mount.point == path) {
                    over = &mount;
                    break;
                }
            }
        }
    }
    return *current;
}

QString nearestPoint(const QStringList& points, const QString& folder)
{
    QString nearest;
    for (const QString& point : points) {
        if (within(folder, point) && point.size() > nearest.size()) {
            nearest = point;
        }
    }
    return nearest;
}

QString tableForm(const QString& folder)
{
    QString existing = QDir::cleanPath(QDir(folder).absolutePath());
    QString rest;
    // Up to the deepest part that exists; what lies beneath it is taken as written.
    while (!QFileInfo::exists(existing) && existing != u"/"_s && !existing.isEmpty()) {
        const qsizetype slash = existing.lastIndexOf(u'/');
        rest = existing.mid(slash) + rest;
        existing = slash > 0 ? existing.left(slash) : u"/"_s;
    }
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    return QDir::cleanPath((canonical.isEmpty() ? existing : canonical) + rest);
}

} // namespace MountPoints
