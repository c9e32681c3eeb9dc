#pragma once

#include "core/log/BlockList.h"
#include "core/log/TransactionLog.h"
#include "core/platform/Drives.h"
#include "core/receipt/ReceiptPrinting.h"
#include "core/settings/SettingsStore.h"

#include <QDate>

class Clock;
class ReceiptPrinter;

// What lives for the whole run of a station and every window reaches: the settings, the drive
// mapping, the clock, the log, receipt printing, the library policy chosen at start-up and the
// special due date shared by the checkout and renew screens.
class Station {
public:
    Station(const QString& appPath, Clock& clock, ReceiptPrinter& printer);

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
    // Reads the list of blocked patrons, BLOCKS beside the log; done once the log is prepared.
    // With check digits on, a listed barcode must be a valid patron barcode.
    BlockList::ReadOutcome readBlockList();

    // The library policy the operator confirmed in the library chooser; every screen copies it
    // when it loads.
    const QString& library() const { return m_library; }
    void setLibrary(const QString& library) { m_library = library; }
    // The due-date chooser's special date, set when it loads and each time it is confirmed.
    QDate specialDate() const { return m_specialDate; }
    void setSpecialDate(QDate date) { m_specialDate = date; }

private:
    // Before the receipts, which keep a reference to the library policy.
    QString m_library;
    QDate m_specialDate;
    Clock& m_clock;
    SettingsStore m_store;
    DriveMap m_drives;
    TransactionLog m_log;
    ReceiptPrinting m_receipts;
    BlockList m_blocks;
};
