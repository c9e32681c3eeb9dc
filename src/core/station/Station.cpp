#include "Station.h"

#include "core/barcode/Barcode.h"

#include <QDir>
#include <QFileInfo>

Station::Station(const QString& appPath, Clock& clock, ReceiptPrinter& printer)
    : m_clock(clock)
    , m_log(m_store.settings(), m_drives, clock)
    , m_receipts(m_store.settings(), printer, clock, m_library)
{
    m_store.settings().setAppPath(appPath);
    m_drives = DriveMap(appPath, {});
}

void Station::loadDrives()
{
    m_drives = DriveMap(settings().appPath(), m_store.drivesSection());
}

BlockList::ReadOutcome Station::readBlockList()
{
    const QString logPath = m_log.logPath();
    BlockList::BarcodeCheck check;
    if (settings().checkDigitsOn()) {
        check = [this](const QString& barcode) {
            return isValidBarcode(barcode, settings().patronCode(), settings());
        };
    }
    m_blocks.setFile(
        logPath.isEmpty() ? QString() : QFileInfo(logPath).dir().filePath(QStringLiteral("BLOCKS")),
        std::move(check));
    return m_blocks.read();
}
