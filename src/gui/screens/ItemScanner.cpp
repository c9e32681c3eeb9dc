#include "ItemScanner.h"

#include "ScanBox.h"
#include "ScanList.h"
#include "core/barcode/Barcode.h"
#include "core/log/Records.h"
#include "core/platform/DateForms.h"
#include "core/platform/MessageBox.h"
#include "core/platform/MessageTexts.h"
#include "core/station/Station.h"
#include "gui/messages/LogMessages.h"
#include "gui/platform/DriveWait.h"

#include <QLineEdit>

#include <exception>

using namespace Qt::StringLiterals;

namespace {

// Runs one step after the record was written; a failure there must not undo or stop anything.
template <typename Step>
void afterWritten(Step step)
{
    try {
        step();
    } catch (const std::exception&) {
    }
}

} // namespace

ItemScanner::ItemScanner(Station& station, Setup setup)
    : m_station(station)
    , m_setup(std::move(setup))
{
    ScanBox::selectLeftOver(m_setup.entry);
}

bool ItemScanner::process()
{
    QLineEdit* entry = m_setup.entry;
    const QString barcode = entry->text();
    const StationSettings& settings = m_station.settings();
    if (!isValidBarcode(barcode, settings.itemCode(), settings)) {
        MessageBox::inform(MessageTexts::invalidBarcode().arg(barcode));
        entry->clear();
        entry->setFocus();
        return false;
    }

    const bool receipt = m_setup.receipt && m_setup.receipt();
    if (receipt && m_setup.headerKind && m_setup.list->count() == 0) {
        m_station.receipts().printReceiptHeader(*m_setup.headerKind);
        LogMessages::tellPrintFailure(m_station.receipts());
    }

    if (m_setup.list->holds(barcode) &&
        !MessageBox::askYesNo(m_setup.duplicateQuestion, MessageBox::Icon::Exclamation)) {
        entry->clear();
        entry->setFocus();
        return false;
    }

    // The date the screen shows and the record's date come from one date, so that they agree.
    const QDate scanDate = m_setup.date ? m_setup.date() : QDate();
    const QString date = m_setup.date ? DateForms::shortDate(scanDate) : QString();
    const QString recordDate = m_setup.date ? formatRecordDate(settings, scanDate) : QString();

    // No scan is taken while the append is under way: the box is not enabled, and keys typed
    // meanwhile wait for the outcome, then go to the box (LogMessages::finishWaiting).
    DriveWait wait(entry->window(), settings.logDrive());
    entry->setEnabled(false);
    const LogOutcome outcome =
        LogMessages::appendWaiting(wait, m_station.log(), m_setup.record(barcode, recordDate));
    entry->setEnabled(true);
    if (!LogMessages::tell(outcome)) {
        // Kept for a retry with Enter, selected so that a new scan takes its place.
        entry->setFocus();
        ScanBox::selectAll(entry);
        LogMessages::finishWaiting(wait);
        return false;
    }

    afterWritten([&] { m_setup.list->add(barcode, date); });
    if (receipt && m_setup.receiptLines) {
        afterWritten([&] {
            m_station.receipts().printReceiptLines(m_setup.receiptLines(barcode, date));
            LogMessages::tellPrintFailure(m_station.receipts());
        });
    }
    afterWritten([&] {
        entry->clear();
        entry->setFocus();
    });
    afterWritten([&] { LogMessages::finishWaiting(wait); });
    return true;
}
