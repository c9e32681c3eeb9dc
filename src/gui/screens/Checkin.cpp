/*
 * Runs the check-in screen: scanned item barcodes go through an ItemScanner that is given this
 * screen's list, a record builder and the receipt lines, and the date it asks for is m_date. That
 * date follows the calendar day through followToday until the operator picks another with Change,
 * which reads what the shared date chooser left in m_chosenDate. done() ends or abandons the
 * receipt and goes back to today.
 */
#include "Checkin.h"

#include "CheckinDateChooser.h"
#include "ScanList.h"
#include "core/log/Records.h"
#include "core/platform/Clock.h"
#include "core/platform/DateForms.h"
#include "core/platform/MessageTexts.h"
#include "core/station/Station.h"
#include "gui/messages/LogMessages.h"
#include "gui/platform/Forms.h"
#include "ui_Checkin.h"

using namespace Qt::StringLiterals;

Checkin::Checkin(Station& station, WindowSlot<CheckinDateChooser>& dateChooser,
                 const QDate& chosenDate, QWidget* parent)
    : ScreenWindow(station, parent)
    , m_ui(std::make_unique<Ui::Checkin>())
    , m_dateChooser(dateChooser)
    , m_chosenDate(chosenDate)
{
    m_ui->setupUi(this);
    Forms::prepare(this, Forms::Frame::Sizable);
    // Sets m_date and the date caption before the scanner that asks for the date exists.
    showToday();

    m_items = new ScanList(m_ui->CopyDisp, ScanList::Lines::BarcodeAndDate,
                           [this] { m_ui->CopyEnter->setFocus(); });

    ItemScanner::Setup scan;
    scan.entry = m_ui->CopyEnter;
    scan.list = m_items;
    scan.duplicateQuestion = MessageTexts::checkInAgainQuestion();
    // Asked at each scan, so an unpicked date left over from yesterday becomes today's before the
    // item is dated with it.
    scan.date = [this] {
        followToday();
        return m_date;
    };
    // The returned builder holds copies of the item and of the date it was scanned with, so
    // whenever the scanner calls it, the record is dated as the scan was.
    scan.record = [this](const QString& item, const QString& checkinDate) -> RecordBuilder {
        return [this, item, checkinDate] {
            return buildCheckinRecord(m_station.settings(), m_station.clock(), m_library, item,
                                      checkinDate, false);
        };
    };
    scan.receipt = [this] { return printsReceipts(); };
    scan.headerKind = RecordKind::Checkin;
    scan.receiptLines = &ReceiptPrinting::checkinLines;
    m_scanner = std::make_unique<ItemScanner>(station, scan);

    connect(m_ui->CopyEnter, &QLineEdit::returnPressed, this, [this] { m_scanner->process(); });
    connect(m_ui->Change, &QPushButton::clicked, this, &Checkin::changeDate);
    connect(m_ui->Done, &QPushButton::clicked, this, &Checkin::leave);
}

Checkin::~Checkin() = default;

QWidget* Checkin::openingFocus() const
{
    return m_ui->CopyEnter;
}

void Checkin::showDate(QDate date)
{
    m_date = date;
    m_ui->CheckinDate->setText(DateForms::shortDate(date));
    Forms::fitText(m_ui->CheckinDate);
}

void Checkin::showToday()
{
    m_picked = false;
    showDate(m_station.clock().today());
}

void Checkin::followToday()
{
    // A picked date is left alone; for example, an unpicked date shown on the 3rd moves to the 4th
    // the first time this runs after midnight.
    if (!m_picked && m_date != m_station.clock().today()) {
        showToday();
    }
}

void Checkin::changeDate()
{
    // Modal; load() builds the chooser again where its close box destroyed it.
    m_dateChooser.load()->exec();
    // "Today" picked is today's date, which follows the day like the one shown at the start;
    // any other date is the one the operator picked and stays.
    m_picked = m_chosenDate != m_station.clock().today();
    showDate(m_chosenDate);
    m_ui->CopyEnter->setFocus();
}

void Checkin::done()
{
    const int items = m_items->count();
    m_items->clear();
    // The footer is printed only when an item was listed and receipts are on; otherwise the
    // receipt is abandoned.
    if (items > 0 && printsReceipts()) {
        m_station.receipts().printReceiptFooter();
        LogMessages::tellPrintFailure(m_station.receipts());
    } else {
        // A header printed for a check-in whose write failed is not to lead the next receipt.
        m_station.receipts().abandonReceipt();
    }
    showToday();
}

bool Checkin::printsReceipts() const
{
    return m_station.settings().checkinReceiptOn();
}
