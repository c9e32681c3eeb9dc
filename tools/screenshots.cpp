// Renders every window of the program, filled with sample data, to PNG files (one per window)
// with its caption drawn above it, so that a person can look at the layout without a desktop.
// Then the checkout screen in each of the desk's translations (Checkout-de.png, ...), and the
// main screens in the high-contrast palette (*-high-contrast.png).
// Usage: screenshots OUTPUT_FOLDER   (run with QT_QPA_PLATFORM=offscreen or on a display)

#include "WindowControls.h"
#include "core/platform/Clock.h"
#include "core/platform/MessageBox.h"
#include "core/settings/TextLists.h"
#include "core/station/Station.h"
#include "gui/app/Chooser.h"
#include "gui/app/LibChooser.h"
#include "gui/app/Screens.h"
#include "gui/patrons/CreateUser.h"
#include "gui/platform/DeskDisplay.h"
#include "gui/platform/Forms.h"
#include "gui/platform/QtReceiptPrinter.h"
#include "gui/screens/Checkin.h"
#include "gui/screens/CheckinDateChooser.h"
#include "gui/screens/CheckinReserve.h"
#include "gui/screens/Checkout.h"
#include "gui/screens/CheckoutReserve.h"
#include "gui/screens/DateChooser.h"
#include "gui/screens/Renew.h"
#include "gui/settings/EditList.h"
#include "gui/settings/ListEditorRunner.h"
#include "gui/settings/SettingEdit.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

class FixedClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime(QDate(2026, 3, 14), QTime(14, 5, 33)); }
    void waitOneSecond() override {}
};

// Answers every box with its default button.
class DefaultAnswers final : public MessageBox::Presenter {
public:
    MessageBox::Answer present(const MessageBox::Request& request) override
    {
        return request.defaultAnswer;
    }
};

bool save(QWidget* window, const QString& folder, const QString& name)
{
    window->show();
    QApplication::processEvents();
    const QPixmap content = window->grab();
    constexpr int kTitleHeight = 24;
    QPixmap framed(content.width() + 2, content.height() + kTitleHeight + 1);
    framed.fill(QColor(0x3a, 0x5f, 0x9e));
    QPainter painter(&framed);
    painter.drawPixmap(1, kTitleHeight, content);
    painter.setPen(Qt::white);
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    painter.setFont(titleFont);
    // The window's icon at the left of its title bar, as a desktop shows it.
    constexpr int kIconSize = 16;
    painter.drawPixmap(6, (kTitleHeight - kIconSize) / 2,
                       window->windowIcon().pixmap(kIconSize, kIconSize));
    painter.drawText(QRect(6 + kIconSize + 6, 0, framed.width() - 34, kTitleHeight),
                     Qt::AlignVCenter | Qt::AlignLeft, window->windowTitle());
    painter.end();
    const QString path = QDir(folder).filePath(name + u".png"_s);
    window->hide();
    if (!framed.save(path)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

using WindowControls::control;

void scan(QLineEdit* box, const QString& text)
{
    box->setText(text);
    QTest::keyClick(box, Qt::Key_Return);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: screenshots OUTPUT_FOLDER\n");
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(output);
    Forms::installFontSubstitutes();
    Forms::installProgramIcon();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    DefaultAnswers answers;
    MessageBox::setPresenter(&answers);

    QTemporaryDir folder;
    FixedClock clock;
    // The program's own printer: with the receipt boxes clear below, nothing reaches it.
    QtReceiptPrinter printer;
    Station station(folder.path(), clock, printer);
    StationSettings& s = station.settings();
    s.setStartupDefaults();
    s.setText(StationSettings::Key::Libraries, u"MAIN,NORTH,SOUTH"_s);
    s.setText(StationSettings::Key::Profiles, u"ADULT,CHILD,PUBLIC"_s);
    s.setText(StationSettings::Key::ImmediatePrint, u"0"_s);
    s.setLibraryList(splitList(s.text(StationSettings::Key::Libraries), u","_s));
    s.setProfileList(splitList(s.text(StationSettings::Key::Profiles), u","_s));
    station.setLibrary(u"MAIN"_s);

    bool ok = true;
    ListEditorRunner listEditorRunner;
    SettingEdit settingEdit(station.settings(), station.drives(), listEditorRunner);
    ok &= save(&settingEdit, output, u"SettingEdit"_s);
    LibChooser libChooser(station, listEditorRunner);
    ok &= save(&libChooser, output, u"LibChooser"_s);
    Screens screens;
    Chooser chooser(station, screens);
    ok &= save(&chooser, output, u"Chooser"_s);
    EditList editList;
    editList.setEntries(s.profileList());
    ok &= save(&editList, output, u"EditList"_s);

    WindowSlot<DateChooser> dateChooser([&] { return new DateChooser(station); });
    ok &= save(dateChooser.load(), output, u"DateChooser"_s);
    QDate checkinDate;
    CheckinDateChooser checkinDateChooser(clock, checkinDate);
    ok &= save(&checkinDateChooser, output, u"CheckinDateChooser"_s);
    WindowSlot<CheckinDateChooser> checkinDates(
        [&] { return new CheckinDateChooser(clock, checkinDate); });

    // The main menu's receipt boxes clear: the windows are drawn, nothing is printed.
    station.settings().setCheckoutReceiptOn(false);
    station.settings().setRenewReceiptOn(false);
    station.settings().setCheckinReceiptOn(false);
    // A checkout screen with a patron and an item scanned.
    const auto scannedCheckout = [&] {
        auto checkout = std::make_unique<Checkout>(station, dateChooser);
        scan(control<QLineEdit>(checkout.get(), u"PatronEnter"_s), u"20000987654320"_s);
        scan(control<QLineEdit>(checkout.get(), u"CopyEnter"_s), u"30000123456786"_s);
        return checkout;
    };
    ok &= save(scannedCheckout().get(), output, u"Checkout"_s);
    Renew renew(station, dateChooser);
    scan(control<QLineEdit>(&renew, u"CopyEnter"_s), u"30000123456786"_s);
    ok &= save(&renew, output, u"Renew"_s);
    Checkin checkin(station, checkinDates, checkinDate);
    scan(control<QLineEdit>(&checkin, u"CopyEnter"_s), u"30000123456786"_s);
    ok &= save(&checkin, output, u"Checkin"_s);
    CheckoutReserve checkoutReserve(station);
    scan(control<QLineEdit>(&checkoutReserve, u"PatronEnter"_s), u"20000987654320"_s);
    scan(control<QLineEdit>(&checkoutReserve, u"CopyEnter"_s), u"30000123456786"_s);
    ok &= save(&checkoutReserve, output, u"CheckoutReserve"_s);
    CheckinReserve checkinReserve(station);
    scan(control<QLineEdit>(&checkinReserve, u"CopyEnter"_s), u"30000123456786"_s);
    ok &= save(&checkinReserve, output, u"CheckinReserve"_s);
    CreateUser createUser(station, listEditorRunner);
    control<QLineEdit>(&createUser, u"NameLast"_s)->setText(u"Smith"_s);
    control<QLineEdit>(&createUser, u"NameFirst"_s)->setText(u"John"_s);
    control<QLineEdit>(&createUser, u"NameMid"_s)->setText(u"Q"_s);
    control<QLineEdit>(&createUser, u"UserBarcode"_s)->setText(u"20000987654320"_s);
    ok &= save(&createUser, output, u"CreateUser"_s);

    // The checkout screen in each language, with the dates of the language's own locale.
    for (const QString& language : DeskDisplay::translatedLanguages()) {
        DeskDisplay display({});
        ok &= display.useLanguage(language);
        QLocale::setDefault(QLocale(language));
        ok &= save(scannedCheckout().get(), output, u"Checkout-"_s + language);
    }
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    // The main menu and the checkout and check-in screens in the high-contrast palette.
    DeskDisplay::useHighContrast();
    Chooser contrastChooser(station, screens);
    ok &= save(&contrastChooser, output, u"Chooser-high-contrast"_s);
    ok &= save(scannedCheckout().get(), output, u"Checkout-high-contrast"_s);
    Checkin contrastCheckin(station, checkinDates, checkinDate);
    scan(control<QLineEdit>(&contrastCheckin, u"CopyEnter"_s), u"30000123456786"_s);
    ok &= save(&contrastCheckin, output, u"Checkin-high-contrast"_s);
    return ok ? 0 : 1;
}
