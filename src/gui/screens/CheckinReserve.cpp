/*
 * Runs the reserve check-in screen: scanned barcodes go through an ItemScanner with this screen's
 * list and a record builder, with no date and no receipt set up, and done() only empties the list.
 */
#include "CheckinReserve.h"

#include "ScanList.h"
#include "core/log/Records.h"
#include "core/platform/MessageTexts.h"
#include "core/station/Station.h"
#include "gui/platform/Forms.h"
#include "ui_CheckinReserve.h"

using namespace Qt::StringLiterals;

CheckinReserve::CheckinReserve(Station& station, QWidget* parent)
    : ScreenWindow(station, parent)
    , m_ui(std::make_unique<Ui::CheckinReserve>())
{
    m_ui->setupUi(this);
    Forms::prepare(this, Forms::Frame::Sizable);

    m_items = new ScanList(m_ui->CopyDisp, ScanList::Lines::BarcodeOnly,
                           [this] { m_ui->CopyEnter->setFocus(); });

    ItemScanner::Setup scan;
    scan.entry = m_ui->CopyEnter;
    scan.list = m_items;
    scan.duplicateQuestion = MessageTexts::checkInAgainQuestion();
    // The date the scanner passes is ignored; the record is built with an empty date and true
    // where the check-in screen passes false.
    scan.record = [this](const QString& item, const QString&) -> RecordBuilder {
        return [this, item] {
            return buildCheckinRecord(m_station.settings(), m_station.clock(), m_library, item,
                                      QString(), true);
        };
    };
    m_scanner = std::make_unique<ItemScanner>(station, scan);

    connect(m_ui->CopyEnter, &QLineEdit::returnPressed, this, [this] { m_scanner->process(); });
    connect(m_ui->Done, &QPushButton::clicked, this, &CheckinReserve::leave);
}

CheckinReserve::~CheckinReserve() = default;

QWidget* CheckinReserve::openingFocus() const
{
    return m_ui->CopyEnter;
}

// No receipt is set up here, so nothing is printed or abandoned.
void CheckinReserve::done()
{
    m_items->clear();
}
