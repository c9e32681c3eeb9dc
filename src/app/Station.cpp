/*
 * Sets up a station whose log and receipts work from the stored settings, with a drive map built
 * from the program path alone until loadDrives adds the stored drives section.
 */
#include "Station.h"

Station::Station(const QString& appPath, Clock& clock, ReceiptPrinter& printer)
    : m_clock(clock)
    , m_log(m_store.settings(), m_drives, clock)
    , m_receipts(m_store.settings(), printer, clock, Library)
{
    m_store.settings().AppPath = appPath;
    m_drives = DriveMap(appPath, {});
}

void Station::loadDrives()
{
    m_drives = DriveMap(settings().AppPath, m_store.DrivesSection());
}
