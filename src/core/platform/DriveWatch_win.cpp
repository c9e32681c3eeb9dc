// Windows: a drive letter goes away with its drive, and opening the log there then fails; there
// is nothing beneath it to write to unseen.

#include "DriveWatch.h"

#include <utility>

struct DriveWatch::Watched {};

DriveWatch::Tables DriveWatch::systemTables()
{
    return {};
}

DriveWatch::DriveWatch(Tables tables)
    : m_tables(std::move(tables))
{
}

DriveWatch::~DriveWatch() = default;

bool DriveWatch::listedButNotMounted(const QString&) const
{
    return false;
}

void DriveWatch::watch(const QStringList&) {}

QString DriveWatch::vanished()
{
    return QString();
}
