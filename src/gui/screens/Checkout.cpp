/*
 * Runs the check-out screen: a PatronStep takes the patron barcode, then an ItemScanner takes item
 * barcodes and dates each with the due date DueDateOptions gives. With receipts on, accepting a
 * patron prints a receipt header and the patron lines, and Next patron or Done prints the item
 * total; Done with no item listed abandons the receipt instead. DueDateOptions reports the chosen
 * option through a callback that stores it in the settings.
 */
#include "Checkout.h"

#include "DueDateOptions.h"
#include "PatronStep.h"
#include "ScanList.h"
#include "core/log/RecordKind.h"
#include "core/log/Records.h"
#include "core/platform/MessageTexts.h"
#include "core/station/Station.h"
#include "gui/messages/LogMessages.h"
#include "gui/platform/Forms.h"
#include "ui_Checkout.h"

using namespace Qt::StringLiterals;

Checkout::Checkout(Station& station, WindowSlot<DateChooser>& dateChooser, QWidget* parent)
    : ScreenWindow(station, parent)
    , m_ui(std::make_unique<Ui::Checkout>())
{
    m_ui->setupUi(this);
    Forms::prepare(this, Forms::Frame::FixedSingle);

    m_patron = std::make_unique<PatronStep>(
        station, PatronStep::Controls{m_ui->PatronEnterL, m_ui->PatronEnter, m_ui->PatronDispL,
                                      m_ui->PatronDisp, m_ui->CopyEnter});
    // Both the item list and the due-date options return focus through the patron step rather than
    // straight to CopyEnter.
    const auto focusEntry = [this] { m_patron->focusEntry(); };
    m_items = new ScanList(m_ui->CopyDisp, ScanList::Lines::BarcodeAndDate, focusEntry);
    m_dueDates = new DueDateOptions(
        station, dateChooser, DueDateOptions::Controls::of(*m_ui),
        station.settings().checkoutDueOption(),
        [&station](int option) { station.settings().setCheckoutDueOption(option); }, focusEntry);

    ItemScanner::Setup scan;
    scan.entry = m_ui->CopyEnter;
    scan.list = m_items;
    scan.duplicateQuestion = MessageTexts::checkOutAgainQuestion();
    scan.date = [this] { return m_dueDates->dueDate(); };
    scan.record = [this](const QString& item, const QString& dueDate) -> RecordBuilder {
        // The patron is copied when the builder is made at scan time, so the record keeps the
        // patron the item was scanned for even after Next patron resets it.
        return [this, patron = m_patron->patron(), item, dueDate] {
            return buildCheckoutRecord(m_station.settings(), m_station.clock(), m_library, patron,
                                       item, dueDate);
        };
    };
    scan.receipt = [this] { return printsReceipts(); };
    scan.receiptLines = &ReceiptPrinting::dueDateLines;
    m_scanner = std::make_unique<ItemScanner>(station, scan);

    connect(m_ui->PatronEnter, &QLineEdit::returnPressed, this, &Checkout::acceptPatron);
    connect(m_ui->CopyEnter, &QLineEdit::returnPressed, this, [this] { m_scanner->process(); });
    connect(m_ui->NextPatron, &QPushButton::clicked, this, &Checkout::nextPatron);
    connect(m_ui->Done, &QPushButton::clicked, this, &Checkout::leave);
}

Checkout::~Checkout() = default;

void Checkout::followToday()
{
    m_dueDates->followToday();
}

QWidget* Checkout::openingFocus() const
{
    // Where the patron entry is hidden, the item entry takes focus first.
    return m_ui->PatronEnter->isHidden() ? m_ui->CopyEnter : m_ui->PatronEnter;
}

void Checkout::acceptPatron()
{
    // Nothing is printed when the patron is refused or receipts are off.
    if (!m_patron->accept() || !printsReceipts()) {
        return;
    }
    ReceiptPrinting& receipts = m_station.receipts();
    receipts.printReceiptHeader(RecordKind::Checkout);
    // The flags match the lines one to one; only the patron line gets true.
    receipts.printReceiptLines({u" "_s, u"PATRON BARCODE: "_s + m_patron->patron(), u" "_s, u" "_s},
                               {false, true, false, false});
    LogMessages::tellPrintFailure(receipts);
}

int Checkout::resetForNextPatron()
{
    m_patron->reset();
    const int items = m_items->count();
    m_items->clear();
    return items;
}

void Checkout::nextPatron()
{
    const int items = resetForNextPatron();
    // Unlike done(), the total prints even for zero items, and nothing is abandoned.
    if (printsReceipts()) {
        m_station.receipts().printReceiptTotal(items);
        LogMessages::tellPrintFailure(m_station.receipts());
    }
}

void Checkout::done()
{
    const int items = resetForNextPatron();
    if (printsReceipts() && items > 0) {
        m_station.receipts().printReceiptTotal(items);
        LogMessages::tellPrintFailure(m_station.receipts());
    } else {
        // A patron accepted but no item written: the receipt's header and patron lines are
        // not to lead the next patron's receipt.
        m_station.receipts().abandonReceipt();
    }
}

bool Checkout::printsReceipts() const
{
    return m_station.settings().checkoutReceiptOn();
}
