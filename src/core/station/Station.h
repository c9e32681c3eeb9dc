#pragma once

#include "core/log/BlockList.h"
#include "core/log/TransactionLog.h"
#include "core/platform/Drives.h"
#include "core/receipt/ReceiptPrinting.h"
#include "core/settings/SettingsStore.h"

#include <QDate>
#include <QDateTime>

class Clock;
class ReceiptPrinter;

// What lives for the whole run of a station and every window reaches: the settings, the drive
// mapping, the clock, the log, receipt printing, the library policy chosen at start-up and the
// special due date shared by the checkout and renew screens.
class Station {
public:
    // appPath is the station's folder (the settings file's); driveC says whether it is drive
    // C: too.
    Station(const QString& appPath, Clock& clock, ReceiptPrinter& printer,
            DriveC driveC = DriveC::StationFolder);

    Station(const Station&) = delete;
    Station& operator=(const Station&) = delete;

    StationSettings& settings() { return m_store.settings(); }
    SettingsStore& store() { return m_store; }
    Clock& clock() { return m_clock; }
    TransactionLog& log() { return m_log; }
    ReceiptPrinting& receipts() { return m_receipts; }
    const DriveMap& drives() const { return m_drives; }
    BlockList& blocks() { return m_blocks; }

    // Reads the [Drives] section of the settings file; done once the settings are loaded.
    void loadDrives();
    // The station's copy of the last list of blocked patrons read from its log drive, in the
    // station's folder. Not named BLOCKS: that folder is drive C:, whose BLOCKS a run that fell
    // back to C: reads beside its log.
    static inline const QString kBlockListCopyName = QStringLiteral("BLOCKS.copy");
    QString blockListCopyPath() const;

    // What reading the list of blocked patrons found, and whether the list read is the
    // station's copy.
    struct BlockListOutcome : BlockList::ReadOutcome {
        // When the copy was made, if the list read is the copy; invalid otherwise.
        QDateTime copyMade;
    };
    // Reads the list of blocked patrons, BLOCKS beside the log; done once the log is prepared.
    // With check digits on, a listed barcode must be a valid patron barcode. A run that fell
    // back to C: because its log drive could not be reached reads the station's copy of the
    // drive's list instead, when there is one. A list read from the log drive is copied, old or
    // new, into the station's folder; when the log drive holds no list, the copy goes too.
    BlockListOutcome readBlockList();
    // Reads the list again when its file has changed, and keeps the copy up to date; true when
    // the list was read again.
    bool refreshBlockList();

    // The library policy the operator confirmed in the library chooser; every screen copies it
    // when it loads.
    const QString& library() const { return m_library; }
    void setLibrary(const QString& library) { m_library = library; }
    // The due-date chooser's special date, set when it loads and each time it is confirmed.
    QDate specialDate() const { return m_specialDate; }
    void setSpecialDate(QDate date) { m_specialDate = date; }

private:
    // Copies the list just read from the log drive into the station's folder, old or new, or
    // removes the copy when the log drive holds no list.
    void keepBlockListCopy(const BlockList::ReadOutcome& read);

    // Before the receipts, which keep a reference to the library policy.
    QString m_library;
    QDate m_specialDate;
    Clock& m_clock;
    SettingsStore m_store;
    DriveC m_driveC;
    DriveMap m_drives;
    TransactionLog m_log;
    ReceiptPrinting m_receipts;
    BlockList m_blocks;
    // Whether the list in force is the station's copy.
    bool m_blockListIsCopy = false;
};
