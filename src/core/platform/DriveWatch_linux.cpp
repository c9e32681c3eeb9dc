// Linux: a folder's drive is the mount that holds it in /proc/self/mountinfo.

#include "DriveWatch.h"

#include "MountPoints.h"

#include <QFile>

#include <optional>
#include <utility>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using MountPoints::Mount;

namespace {

std::optional<QByteArray> readTable(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    return bytes;
}

// The whole table again through the descriptor kept open for poll().
std::optional<QByteArray> readFromStart(int fd)
{
    if (::lseek(fd, 0, SEEK_SET) != 0) {
        return std::nullopt;
    }
    QByteArray bytes;
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return std::nullopt;
        }
        if (got == 0) {
            return bytes;
        }
        bytes.append(buffer, got);
    }
}

} // namespace

struct DriveWatch::Watched {
    // The mount table, held open: poll() on it tells when anything was mounted or unmounted
    // since it was last asked.
    int table = -1;
    // Each watched folder as the table names it, with the mount that held it.
    QList<std::pair<QString, Mount>> drives;
    // The answer as of the table last read.
    QString vanished;
    // The table changed but could not be read: read it at the next look.
    bool stale = false;

    ~Watched()
    {
        if (table >= 0) {
            ::close(table);
        }
    }

    // Looks at every watched folder in the table's text.
    void compare(const QByteArray& text)
    {
        const QList<Mount> mounts = MountPoints::readMountTable(text);
        vanished.clear();
        for (auto& [folder, drive] : drives) {
            const auto now = MountPoints::mountHolding(mounts, folder);
            if (!now || !now->sameDrive(drive)) {
                vanished = drive.point;
                return;
            }
            // Once an automount point has mounted its share, that share is the drive: should
            // another one take its place, it is told.
            if (drive.isAutomount()) {
                drive = *now;
            }
        }
    }
};

DriveWatch::Tables DriveWatch::systemTables()
{
    return {u"/etc/fstab"_s, u"/proc/self/mountinfo"_s};
}

DriveWatch::DriveWatch(Tables tables)
    : m_tables(std::move(tables))
{
}

DriveWatch::~DriveWatch() = default;

bool DriveWatch::listedButNotMounted(const QString& folder) const
{
    const auto listed = readTable(m_tables.fileSystems);
    if (!listed) {
        return false;
    }
    const QString form = MountPoints::tableForm(folder);
    const QString nearest =
        MountPoints::nearestPoint(MountPoints::readFileSystemTable(*listed), form);
    if (nearest.isEmpty()) {
        return false;
    }
    // Without the table of what is mounted nothing can be said either way.
    const auto mounted = readTable(m_tables.mounts);
    if (!mounted) {
        return false;
    }
    const auto holding = MountPoints::mountHolding(MountPoints::readMountTable(*mounted), nearest);
    return holding && holding->point != nearest;
}

void DriveWatch::watch(const QStringList& folders)
{
    m_watched.reset();
    if (m_tables.mounts.isEmpty()) {
        return;
    }
    auto watched = std::make_unique<Watched>();
    watched->table = ::open(QFile::encodeName(m_tables.mounts).constData(), O_RDONLY | O_CLOEXEC);
    if (watched->table < 0) {
        return;
    }
    const auto text = readFromStart(watched->table);
    if (!text) {
        return;
    }
    const QList<Mount> mounts = MountPoints::readMountTable(*text);
    for (const QString& folder : folders) {
        const QString form = MountPoints::tableForm(folder);
        if (const auto holding = MountPoints::mountHolding(mounts, form)) {
            watched->drives.append({form, *holding});
        }
    }
    m_watched = std::move(watched);
}

QString DriveWatch::vanished()
{
    if (!m_watched) {
        return QString();
    }
    // The system marks the table as changed (POLLPRI, POLLERR) once for every change since the
    // last poll(); a file that is not the system's table never does and is read only once.
    pollfd changed = {m_watched->table, POLLPRI, 0};
    const bool readAgain =
        m_watched->stale || (::poll(&changed, 1, 0) > 0 && (changed.revents & (POLLPRI | POLLERR)));
    if (readAgain) {
        const auto text = readFromStart(m_watched->table);
        m_watched->stale = !text;
        if (text) {
            m_watched->compare(*text);
        }
    }
    return m_watched->vanished;
}
