#include "Chooser.h"

#include "Screens.h"
#include "core/platform/Clock.h"
#include "core/platform/DateForms.h"
#include "core/station/Station.h"
#include "gui/messages/SettingsMessages.h"
#include "gui/platform/DayWatch.h"
#include "gui/platform/Forms.h"
#include "ui_Chooser.h"

#include <QCloseEvent>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

int pixels(int twips)
{
    return static_cast<int>(std::lround(twips / 15.0));
}

} // namespace

Chooser::Chooser(Station& station, Screens& screens, QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::Chooser>())
    , m_station(station)
    , m_screens(screens)
{
    m_ui->setupUi(this);
    Forms::prepare(this, Forms::Frame::FixedSingle);
    StationSettings& s = m_station.settings();

    if (s.receiptHeader() == kDefaultReceiptHeader) {
        s.setReceiptHeader(m_station.library() + u" LIBRARY|"_s);
        SettingsMessages::tellSaveFailure(
            m_station.store(),
            m_station.store().writeIni(u"Default"_s, u"ReceiptHeader"_s, s.receiptHeader()));
    }

    const struct {
        QCheckBox* box;
        bool on;
        ReceiptSetter setting;
    } receiptBoxes[] = {
        {m_ui->pCheckinReceipt, s.checkinReceiptOn(), &StationSettings::setCheckinReceiptOn},
        {m_ui->pCheckoutReceipt, s.checkoutReceiptOn(), &StationSettings::setCheckoutReceiptOn},
        {m_ui->pRenewReceipt, s.renewReceiptOn(), &StationSettings::setRenewReceiptOn},
    };
    // The screens read the settings at each receipt; a box's click switches them at once.
    for (const auto& [box, on, setting] : receiptBoxes) {
        box->setChecked(on);
        receiptBoxClicked(box, setting);
        connect(box, &QCheckBox::clicked, this,
                [this, box = box, setting = setting] { receiptBoxClicked(box, setting); });
    }

    showToday();
    new DayWatch(this, [this] { followToday(); });

    const struct {
        QPushButton* button;
        WindowSlot<ScreenWindow>& screen;
    } screenButtons[] = {
        {m_ui->bCheckout, m_screens.checkout},
        {m_ui->bCheckin, m_screens.checkin},
        {m_ui->bRenew, m_screens.renew},
        {m_ui->bCheckoutReserve, m_screens.checkoutReserve},
        {m_ui->bCheckinReserve, m_screens.checkinReserve},
        {m_ui->bAddUser, m_screens.createUser},
    };
    for (const auto& [button, screen] : screenButtons) {
        connect(button, &QPushButton::clicked, this,
                [this, &screen = screen] { openScreen(screen); });
    }
    connect(m_ui->Exit, &QPushButton::clicked, this, &Chooser::exitProgram);
}

Chooser::~Chooser() = default;

void Chooser::showToday()
{
    m_shownDay = m_station.clock().today();
    const QString date = DateForms::shortDate(m_shownDay);
    m_ui->CurDate->setText(tr("Current Date: ") + date);
    placeDateLabel(date.size());
}

void Chooser::followToday()
{
    // On another calendar day (a screen left after midnight, or midnight passed with the menu
    // on the screen): today's date, not the load day's.
    if (m_station.clock().today() != m_shownDay) {
        showToday();
    }
}

void Chooser::placeDateLabel(qsizetype dateLength)
{
    // The label is moved right as its date gets shorter, so that it stays centred; the places
    // are those of the English text, 14 characters before the date, in every language.
    struct Placement {
        int left;
        int width;
    };
    Placement placement{75, 2190};
    switch (dateLength) {
    case 6:
        placement = {275, 2018};
        break;
    case 7:
        placement = {225, 2060};
        break;
    case 8:
        placement = {175, 2103};
        break;
    case 9:
        placement = {125, 2147};
        break;
    default:
        break;
    }
    QRect geometry = m_ui->CurDate->geometry();
    geometry.setLeft(pixels(placement.left));
    geometry.setWidth(pixels(placement.width));
    m_ui->CurDate->setGeometry(geometry);
    Forms::fitText(m_ui->CurDate);
}

void Chooser::receiptBoxClicked(QCheckBox* box, ReceiptSetter setting)
{
    (m_station.settings().*setting)(box->isChecked());
}

void Chooser::openScreen(WindowSlot<ScreenWindow>& screen)
{
    // A newly built screen's return to the menu shows the menu again.
    const bool built = !screen.window();
    ScreenWindow* window = screen.load();
    if (built) {
        connect(window, &ScreenWindow::returnedToMenu, this, &QWidget::show);
    }
    window->open();
    hide();
}

void Chooser::exitProgram()
{
    if (!isVisible()) {
        return;
    }
    Q_EMIT exitConfirmed();
}

void Chooser::closeEvent(QCloseEvent* event)
{
    exitProgram();
    event->accept();
}
