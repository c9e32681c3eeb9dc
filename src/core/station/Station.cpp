#include "Station.h"

#include "core/barcode/Barcode.h"
#include "core/platform/DurableFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

Station::Station(const QString& appPath, Clock& clock, ReceiptPrinter& printer, DriveC driveC)
    : m_clock(clock)
    , m_driveC(driveC)
    , m_log(m_store.settings(), m_drives, clock)
    , m_receipts(m_store.settings(), printer, clock, m_library)
{
    m_store.settings().setAppPath(appPath);
    m_drives = DriveMap(appPath, {}, driveC);
}

void Station::loadDrives()
{
    m_drives = DriveMap(settings().appPath(), m_store.drivesSection(), m_driveC);
}

QString Station::blockListCopyPath() const
{
    return QDir(m_store.settings().appPath()).filePath(kBlockListCopyName);
}

Station::BlockListOutcome Station::readBlockList()
{
    BlockList::BarcodeCheck check;
    if (settings().checkDigitsOn()) {
        check = [this](const QString& barcode) {
            return isValidBarcode(barcode, settings().patronCode(), settings());
        };
    }
    const QString copy = blockListCopyPath();
    m_blockListIsCopy = m_log.fellBackToDriveC() && QFileInfo(copy).isFile();
    const QString logPath = m_log.logPath();
    QString list;
    if (m_blockListIsCopy) {
        list = copy;
    } else if (!logPath.isEmpty()) {
        list = QFileInfo(logPath).dir().filePath(QStringLiteral("BLOCKS"));
    }
    m_blocks.setFile(list, std::move(check));
    BlockListOutcome outcome{m_blocks.read(), {}};
    if (m_blockListIsCopy) {
        outcome.copyMade = QFileInfo(copy).lastModified();
    } else if (!m_log.fellBackToDriveC()) {
        keepBlockListCopy(outcome);
    }
    return outcome;
}

bool Station::refreshBlockList()
{
    if (!m_blocks.refresh()) {
        return false;
    }
    if (!m_blockListIsCopy && !m_log.fellBackToDriveC()) {
        BlockList::ReadOutcome read;
        read.found = true;
        read.readable = true;
        keepBlockListCopy(read);
    }
    return true;
}

void Station::keepBlockListCopy(const BlockList::ReadOutcome& read)
{
    const QString list = m_blocks.path();
    const QFileInfo station(settings().appPath());
    // A list in the station's folder is there whatever drive the log is on.
    if (list.isEmpty() || QFileInfo(QFileInfo(list).absolutePath()).canonicalFilePath() ==
                              station.canonicalFilePath()) {
        return;
    }
    const QString copy = blockListCopyPath();
    if (!read.found) {
        QFile::remove(copy);
        return;
    }
    // A list that could not be read leaves the copy as it was.
    if (!read.readable) {
        return;
    }
    QFile kept(copy);
    if (kept.size() == m_blocks.bytes().size() && kept.open(QIODevice::ReadOnly) &&
        kept.readAll() == m_blocks.bytes()) {
        return;
    }
    kept.close();
    // The copy is a convenience: should it fail (a full disk), the list in force is unchanged
    // and the old copy, if any, stays whole, so the outcome needs no answer.
    DurableFile file(copy, DurableFile::Mode::Replace);
    if (file.open()) {
        file.write(m_blocks.bytes());
        static_cast<void>(file.publish());
    }
}
