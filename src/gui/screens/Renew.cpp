/*
 * Builds the renew screen by wiring a scan list, due-date options and an ItemScanner. Each Enter
 * in the copy box runs the scanner. The scanner takes the due date from the options and gets back
 * a deferred builder for a renewal record. The builder uses the station's settings and clock and
 * the library this window copied. Whether receipts print is read from the station setting at each
 * use. On Done, the count of scanned lines decides whether the receipt total is printed or the
 * receipt abandoned, and the list is then emptied.
 */
#include "Renew.h"

#include "DueDateOptions.h"
#include "ScanList.h"
#include "core/log/Records.h"
#include "core/platform/MessageTexts.h"
#include "core/station/Station.h"
#include "gui/messages/LogMessages.h"
#include "gui/platform/Forms.h"
#include "ui_Renew.h"

using namespace Qt::StringLiterals;

Renew::Renew(Station& station, WindowSlot<DateChooser>& dateChooser, QWidget* parent)
    : ScreenWindow(station, parent)
    , m_ui(std::make_unique<Ui::Renew>())
{
    m_ui->setupUi(this);
    Forms::prepare(this, Forms::Frame::Sizable);

    // Shared by the list and the due-date options to send the focus back to the copy box, but only
    // while the box is shown.
    const auto focusEntry = [this] {
        if (!m_ui->CopyEnter->isHidden()) {
            m_ui->CopyEnter->setFocus();
        }
    };
    m_items = new ScanList(m_ui->CopyDisp, ScanList::Lines::BarcodeAndDate, focusEntry);
    m_dueDates = new DueDateOptions(
        station, dateChooser, DueDateOptions::Controls::of(*m_ui),
        station.settings().renewDueOption(),
        [&station](int option) { station.settings().setRenewDueOption(option); }, focusEntry);

    ItemScanner::Setup scan;
    scan.entry = m_ui->CopyEnter;
    scan.list = m_items;
    scan.duplicateQuestion = MessageTexts::renewAgainQuestion();
    // Read at each scan, so a due-date option changed between scans applies to the next renewal.
    scan.date = [this] { return m_dueDates->dueDate(); };
    scan.record = [this](const QString& item, const QString& dueDate) -> RecordBuilder {
        // Item and due date are captured by value; settings and clock are read only when the
        // builder runs.
        return [this, item, dueDate] {
            return buildRenewRecord(m_station.settings(), m_station.clock(), m_library, item,
                                    dueDate);
        };
    };
    scan.receipt = [this] { return printsReceipts(); };
    scan.headerKind = RecordKind::Renewal;
    scan.receiptLines = &ReceiptPrinting::dueDateLines;
    m_scanner = std::make_unique<ItemScanner>(station, scan);

    connect(m_ui->CopyEnter, &QLineEdit::returnPressed, this, [this] { m_scanner->process(); });
    connect(m_ui->Done, &QPushButton::clicked, this, &Renew::leave);
}

Renew::~Renew() = default;

void Renew::followToday()
{
    m_dueDates->followToday();
}

QWidget* Renew::openingFocus() const
{
    return m_ui->CopyEnter;
}

void Renew::done()
{
    // Taken before clear(), which empties the count the total needs.
    const int items = m_items->count();
    m_items->clear();
    if (items > 0 && printsReceipts()) {
        m_station.receipts().printReceiptTotal(items);
        LogMessages::tellPrintFailure(m_station.receipts());
    } else {
        // A header printed for a renewal whose write failed is not to lead the next receipt.
        m_station.receipts().abandonReceipt();
    }
}

bool Renew::printsReceipts() const
{
    return m_station.settings().renewReceiptOn();
}
