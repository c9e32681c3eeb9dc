/*
 * Builds the reserve checkout screen from its form: a PatronStep owns the patron entry and
 * display, a ScanList shows the scanned items, and an ItemScanner validates each item barcode and
 * appends a reserve checkout record for the accepted patron. Enter in each box drives the matching
 * step, and Next Patron and Done both reset the patron and empty the list.
 */
#include "CheckoutReserve.h"

#include "PatronStep.h"
#include "ScanList.h"
#include "core/log/Records.h"
#include "core/platform/MessageTexts.h"
#include "core/station/Station.h"
#include "gui/platform/Forms.h"
#include "ui_CheckoutReserve.h"

using namespace Qt::StringLiterals;

CheckoutReserve::CheckoutReserve(Station& station, QWidget* parent)
    : ScreenWindow(station, parent)
    , m_ui(std::make_unique<Ui::CheckoutReserve>())
{
    m_ui->setupUi(this);
    Forms::prepare(this, Forms::Frame::FixedSingle);

    m_patron = std::make_unique<PatronStep>(
        station, PatronStep::Controls{m_ui->PatronEnterL, m_ui->PatronEnter, m_ui->PatronDispL,
                                      m_ui->PatronDisp, m_ui->CopyEnter});
    m_items = new ScanList(m_ui->CopyDisp, ScanList::Lines::BarcodeOnly,
                           [this] { m_patron->focusEntry(); });

    ItemScanner::Setup scan;
    scan.entry = m_ui->CopyEnter;
    scan.list = m_items;
    scan.duplicateQuestion = MessageTexts::checkOutAgainQuestion();
    // The record-form date is ignored because no date is set on this screen; the patron is read
    // when the builder is made, so the record names the patron shown at that scan.
    scan.record = [this](const QString& item, const QString&) -> RecordBuilder {
        return [this, patron = m_patron->patron(), item] {
            return buildReserveCheckoutRecord(m_station.settings(), m_station.clock(), m_library,
                                              patron, item);
        };
    };
    m_scanner = std::make_unique<ItemScanner>(station, scan);

    connect(m_ui->PatronEnter, &QLineEdit::returnPressed, this, [this] { m_patron->accept(); });
    connect(m_ui->CopyEnter, &QLineEdit::returnPressed, this, [this] { m_scanner->process(); });
    connect(m_ui->NextPatron, &QPushButton::clicked, this, &CheckoutReserve::nextPatron);
    connect(m_ui->Done, &QPushButton::clicked, this, &CheckoutReserve::leave);
}

CheckoutReserve::~CheckoutReserve() = default;

QWidget* CheckoutReserve::openingFocus() const
{
    // A hidden patron box means a patron is already accepted, so the focus opens on the item box.
    return m_ui->PatronEnter->isHidden() ? m_ui->CopyEnter : m_ui->PatronEnter;
}

void CheckoutReserve::nextPatron()
{
    m_patron->reset();
    m_items->clear();
}

void CheckoutReserve::done()
{
    // Done resets just as Next Patron does, so the screen next opens waiting for a patron.
    nextPatron();
}
