/*
 * Tests the main menu, Chooser: how it reads and writes the receipt settings, where it places its
 * date label and when it updates it, how its buttons hide it behind one screen at a time, and what
 * Exit and the close box do. MenuRun starts a whole desk from a written settings file and answers
 * the library chooser. The other tests build a Chooser directly over a TestStation and an empty
 * Screens. The menu writes the settings file at once only when it replaces the default receipt
 * header; other changes wait for an orderly exit.
 */
#include "common/MessageScript.h"
#include "common/TestFiles.h"
#include "common/TestStation.h"

#include "core/platform/IniFile.h"
#include "gui/app/Chooser.h"
#include "gui/app/DeskApplication.h"
#include "gui/app/LibChooser.h"
#include "gui/app/Screens.h"
#include "support/WindowDriving.h"

#include <QCheckBox>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace WindowTesting;

namespace {

// Reads ReceiptHeader from [Default] in the settings file on disk, not from the in-memory
// settings; "<absent>" shows that the key is missing.
QString savedHeader(const TestStation& t)
{
    return IniFile(t.path(kSettingsName)).read(u"Default"_s, u"ReceiptHeader"_s, u"<absent>"_s);
}

// Converts twips to pixels at 15 twips per pixel, rounded: 2147 twips give 143 pixels and 175 give
// 12.
int pixels(int twips)
{
    return qRound(twips / 15.0);
}

// A run that reaches the main menu the way the operator does: no settings editor, the library
// chooser's Ok confirmed with Yes.
struct MenuRun : DeskRun {
    // extraKeys go into [Default] next to those that skip the editor; Libraries is MAIN.
    Chooser* reachMenu(MessageScript& script, const QStringList& extraKeys = {})
    {
        // These keys let the run skip the settings editor. The lines end in CRLF and the file is
        // written as Latin-1.
        QString text = u"[Default]\r\nLogDrive=C:\\\r\nDisplayProperties=0\r\nLibraries=MAIN\r\n"_s;
        for (const QString& line : extraKeys) {
            text += line + u"\r\n"_s;
        }
        // Returns null if the file cannot be written, the desk does not start or no library
        // chooser appears.
        if (!TestFiles::write(settingsFile(), text.toLatin1()) || !desk.start() ||
            !desk.libChooser()) {
            return nullptr;
        }
        // Queued before the click, because the chooser's Ok asks a question that Yes confirms.
        script.answerYes();
        control<QPushButton>(desk.libChooser(), u"Ok"_s)->click();
        return desk.chooser();
    }
};

// Pointers to the Screens slots, in the order of the screen column in
// screenHidesMenuUntilDone_data; the indexes there must stay in step with this array.
WindowSlot<ScreenWindow> Screens::*const kScreenSlots[] = {
    &Screens::checkout,        &Screens::checkin,        &Screens::renew,
    &Screens::checkoutReserve, &Screens::checkinReserve, &Screens::createUser,
};

} // namespace

class TestChooser : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void defaultHeaderIsReplacedWhenMenuIsBuilt_data();
    void defaultHeaderIsReplacedWhenMenuIsBuilt();
    void receiptBoxesFollowSettings_data();
    void receiptBoxesFollowSettings();
    void receiptBoxClicksSetSetting_data();
    void receiptBoxClicksSetSetting();
    void dateLabelIsPlacedByLength_data();
    void dateLabelIsPlacedByLength();
    void dateLabelFollowsTheCalendarDay();
    void exitSavesWithoutQuestion_data();
    void exitSavesWithoutQuestion();
    void screenHidesMenuUntilDone_data();
    void screenHidesMenuUntilDone();
    void closingHiddenMenuDoesNothing();
};

void TestChooser::cleanup()
{
    QLocale::setDefault(QLocale::c());
}

void TestChooser::defaultHeaderIsReplacedWhenMenuIsBuilt_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("header");

    // Only the first row's stored header, matched exactly, is replaced, by the library name
    // followed by " LIBRARY|". Other letter case, a second line or an extra blank leave the header
    // as stored.
    QTest::newRow("default header") << u"ORMIK LIBRARY|"_s << u"MAIN LIBRARY|"_s;
    QTest::newRow("other case") << u"Ormik Library|"_s << u"Ormik Library|"_s;
    QTest::newRow("a second line") << u"ORMIK LIBRARY|DESK|"_s << u"ORMIK LIBRARY|DESK|"_s;
    QTest::newRow("a blank more") << u"ORMIK  LIBRARY|"_s << u"ORMIK  LIBRARY|"_s;
}

void TestChooser::defaultHeaderIsReplacedWhenMenuIsBuilt()
{
    QFETCH(QString, stored);
    QFETCH(QString, header);

    MenuRun run;
    MessageScript script;
    QString headerBeforeMenu;
    QByteArray fileBeforeMenu;
    // The library chooser's question comes before the menu is built, so this captures the header
    // and the file as they were then.
    script.onAsked = [&](const MessageBox::Request&) {
        headerBeforeMenu = savedHeader(run.t);
        fileBeforeMenu = TestFiles::read(run.settingsFile());
    };
    Chooser* menu = run.reachMenu(script, {u"ReceiptHeader="_s + stored});
    QVERIFY(menu && menu->isVisible());
    QCOMPARE(run.t.station.library(), u"MAIN"_s);
    QCOMPARE(headerBeforeMenu, stored);

    // Written at once, with no orderly exit to come.
    QCOMPARE(run.t.station.settings().receiptHeader(), header);
    QCOMPARE(savedHeader(run.t), header);
    // An unchanged header must leave the file untouched, byte for byte.
    if (header == stored) {
        QCOMPARE(TestFiles::read(run.settingsFile()), fileBeforeMenu);
    }
    // The file was written while the desk kept running.
    QVERIFY(!run.desk.hasEnded());
}

void TestChooser::receiptBoxesFollowSettings_data()
{
    QTest::addColumn<QString>("checkin");
    QTest::addColumn<QString>("checkout");
    QTest::addColumn<QString>("renew");
    QTest::addColumn<bool>("checkinOn");
    QTest::addColumn<bool>("checkoutOn");
    QTest::addColumn<bool>("renewOn");

    QTest::newRow("all on") << u"1"_s << u"1"_s << u"1"_s << true << true << true;
    QTest::newRow("all off") << u"0"_s << u"0"_s << u"0"_s << false << false << false;
    // Only the text "1" turns a box on; "7", "11" and an empty value all read as off.
    QTest::newRow("check-in 7") << u"7"_s << u"1"_s << u"1"_s << false << true << true;
    QTest::newRow("checkout only") << u"0"_s << u"1"_s << u"0"_s << false << true << false;
    QTest::newRow("empty and 11") << u"1"_s << u""_s << u"11"_s << true << false << false;
}

void TestChooser::receiptBoxesFollowSettings()
{
    QFETCH(QString, checkin);
    QFETCH(QString, checkout);
    QFETCH(QString, renew);
    QFETCH(bool, checkinOn);
    QFETCH(bool, checkoutOn);
    QFETCH(bool, renewOn);

    TestStation t;
    StationSettings& s = t.station.settings();
    s.setText(StationSettings::Key::CheckinReceipt, checkin);
    s.setText(StationSettings::Key::CheckoutReceipt, checkout);
    s.setText(StationSettings::Key::RenewReceipt, renew);
    Screens screens;
    Chooser menu(t.station, screens);

    // The text is written back as "1" or "0", which is what the screens read at each receipt.
    const struct {
        const char* box;
        bool on;
        const QString& setting;
    } expected[] = {
        {"pCheckinReceipt", checkinOn, s.text(StationSettings::Key::CheckinReceipt)},
        {"pCheckoutReceipt", checkoutOn, s.text(StationSettings::Key::CheckoutReceipt)},
        {"pRenewReceipt", renewOn, s.text(StationSettings::Key::RenewReceipt)},
    };
    for (const auto& [box, on, setting] : expected) {
        // Each box must show its expected state, and its setting must now hold "1" or "0" to
        // match.
        QVERIFY2(control<QCheckBox>(&menu, QString::fromLatin1(box))->isChecked() == on, box);
        QVERIFY2(setting == (on ? u"1"_s : u"0"_s), box);
    }
}

void TestChooser::receiptBoxClicksSetSetting_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("clicked"); // 0 check-in, 1 checkout, 2 renew

    QTest::newRow("check-in") << u"pCheckinReceipt"_s << 0;
    QTest::newRow("checkout") << u"pCheckoutReceipt"_s << 1;
    QTest::newRow("renew") << u"pRenewReceipt"_s << 2;
}

void TestChooser::receiptBoxClicksSetSetting()
{
    QFETCH(QString, box);
    QFETCH(int, clicked);

    TestStation t;
    StationSettings& s = t.station.settings();
    s.setReceiptHeader(u"DESK|"_s); // not the default, so the menu writes nothing itself
    // Saved first so that the file can be compared after the clicks.
    QVERIFY(t.station.store().saveSettings());
    const QByteArray fileBefore = TestFiles::read(t.path(kSettingsName));
    Screens screens;
    Chooser menu(t.station, screens);
    menu.show();

    const auto states = [&] {
        return QList<QPair<bool, QString>>{
            {s.checkinReceiptOn(), s.text(StationSettings::Key::CheckinReceipt)},
            {s.checkoutReceiptOn(), s.text(StationSettings::Key::CheckoutReceipt)},
            {s.renewReceiptOn(), s.text(StationSettings::Key::RenewReceipt)}};
    };
    // A fresh station has all three receipts on, each with the text "1".
    QList<QPair<bool, QString>> expected(3, {true, u"1"_s});
    QCOMPARE(states(), expected);

    auto* receiptBox = control<QCheckBox>(&menu, box);
    // Space toggles the box from the keyboard; only the clicked box's entry in expected changes.
    QTest::keyClick(receiptBox, Qt::Key_Space);
    QVERIFY(!receiptBox->isChecked());
    expected[clicked] = {false, u"0"_s};
    QCOMPARE(states(), expected);

    QTest::keyClick(receiptBox, Qt::Key_Space);
    QVERIFY(receiptBox->isChecked());
    expected[clicked] = {true, u"1"_s};
    QCOMPARE(states(), expected);

    // The file waits for the next orderly exit.
    QCOMPARE(TestFiles::read(t.path(kSettingsName)), fileBefore);
}

void TestChooser::dateLabelIsPlacedByLength_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("width");

    // "Current Date: " is 14 characters; no short date with a four-digit year is shorter than
    // 8, so 22 is the shortest text that can occur.
    QTest::newRow("22 characters")
        << u"en_US"_s << QDate(2001, 1, 5) << u"Current Date: 1/5/2001"_s << 175 << 2103;
    // Each character past 22 moves the label 50 twips left, from 175 to 125 to 75, and widens it
    // from 2103 to 2147 to 2190. Texts of 24 or more characters stay at 75 and 2190.
    QTest::newRow("23 characters")
        << u"en_US"_s << QDate(2001, 3, 14) << u"Current Date: 3/14/2001"_s << 125 << 2147;
    QTest::newRow("24 characters")
        << u"en_US"_s << QDate(2001, 11, 15) << u"Current Date: 11/15/2001"_s << 75 << 2190;
    // de_DE writes the date with a four-digit year in 24 characters and is placed the same way as
    // the en_US text of 24.
    QTest::newRow("24, two-digit year written out")
        << u"de_DE"_s << QDate(2001, 3, 14) << u"Current Date: 14.03.2001"_s << 75 << 2190;
    // The C locale's short date names the month in 25 characters and is placed the same way as 24.
    QTest::newRow("25 characters")
        << u"C"_s << QDate(2001, 3, 14) << u"Current Date: 14 Mar 2001"_s << 75 << 2190;
}

void TestChooser::dateLabelIsPlacedByLength()
{
    QFETCH(QString, locale);
    QFETCH(QDate, today);
    QFETCH(QString, text);
    QFETCH(int, left);
    QFETCH(int, width);

    // Read by the menu when it is built; cleanup restores the C locale afterwards.
    QLocale::setDefault(QLocale(locale));
    TestStation t;
    t.clock.set(QDateTime(today, QTime(14, 5, 33)));
    Screens screens;
    Chooser menu(t.station, screens);

    auto* label = control<QLabel>(&menu, u"CurDate"_s);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->x(), pixels(left));
    QCOMPARE(label->width(), pixels(width));
    // The top does not depend on the text: 120 twips, which is 8 pixels.
    QCOMPARE(label->y(), pixels(120));
}

void TestChooser::dateLabelFollowsTheCalendarDay()
{
    QLocale::setDefault(QLocale(u"en_US"_s));
    TestStation t;
    t.clock.set(QDateTime(QDate(2001, 1, 9), QTime(23, 59, 58)));
    Screens screens;
    Chooser menu(t.station, screens);
    menu.show();
    auto* label = control<QLabel>(&menu, u"CurDate"_s);
    QCOMPARE(label->text(), u"Current Date: 1/9/2001"_s);

    // The menu hidden behind a screen until after midnight, then shown again (the screen's
    // Done): the new day, placed by its own length.
    menu.hide();
    t.clock.set(QDateTime(QDate(2001, 1, 10), QTime(0, 0, 3)));
    menu.show();
    // Shown again, the label is read anew and placed for 23 characters.
    QCOMPARE(label->text(), u"Current Date: 1/10/2001"_s);
    QCOMPARE(label->x(), pixels(125));
    QCOMPARE(label->width(), pixels(2147));

    // Midnight passing with the menu on the screen: the next beat of its day watch.
    t.clock.set(QDateTime(QDate(2001, 1, 11), QTime(0, 0, 30)));
    // With the menu shown, one beat of its day watch picks up the new day without a hide and show.
    QVERIFY(tickDayWatch(&menu));
    QCOMPARE(label->text(), u"Current Date: 1/11/2001"_s);
    menu.hide();
    // Once the menu is hidden, tickDayWatch returns false.
    QVERIFY(!tickDayWatch(&menu));
}

void TestChooser::exitSavesWithoutQuestion_data()
{
    QTest::addColumn<bool>("byCloseBox");

    QTest::newRow("Exit button") << false;
    QTest::newRow("close box") << true;
}

void TestChooser::exitSavesWithoutQuestion()
{
    QFETCH(bool, byCloseBox);

    MenuRun run;
    MessageScript script;
    const QPointer<Chooser> menu = run.reachMenu(script);
    QVERIFY(menu);
    // A file without the key reads it as "0"; the click turns it on.
    QCOMPARE(run.t.station.settings().text(StationSettings::Key::RenewReceipt), u"0"_s);
    control<QCheckBox>(menu, u"pRenewReceipt"_s)->click();
    QCOMPARE(run.t.station.settings().text(StationSettings::Key::RenewReceipt), u"1"_s);
    // The number of questions raised so far, so that it can be checked that neither exit path adds
    // one.
    const qsizetype questions = script.asked.size();

    if (byCloseBox) {
        menu->close();
    } else {
        control<QPushButton>(menu, u"Exit"_s)->click();
    }

    QCOMPARE(script.asked.size(), questions);
    QVERIFY(run.desk.hasEnded());
    // The exit may delete the menu, hence the null check before isVisible.
    QVERIFY(!menu || !menu->isVisible());
    // The change reached the file under [Internal] through the exit alone.
    QCOMPARE(IniFile(run.settingsFile()).read(u"Internal"_s, u"RenewReceipt"_s, {}), u"1"_s);
}

void TestChooser::screenHidesMenuUntilDone_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("screen"); // index into kScreenSlots

    QTest::newRow("checkout") << u"bCheckout"_s << 0;
    QTest::newRow("check-in") << u"bCheckin"_s << 1;
    QTest::newRow("renew") << u"bRenew"_s << 2;
    QTest::newRow("reserve checkout") << u"bCheckoutReserve"_s << 3;
    QTest::newRow("reserve check-in") << u"bCheckinReserve"_s << 4;
    QTest::newRow("add patron") << u"bAddUser"_s << 5;
}

void TestChooser::screenHidesMenuUntilDone()
{
    QFETCH(QString, button);
    QFETCH(int, screen);

    MenuRun run;
    MessageScript script;
    Chooser* menu = run.reachMenu(script);
    QVERIFY(menu && menu->isVisible());
    // Picks the slot through its member pointer; no window exists before the slot's button is
    // clicked.
    WindowSlot<ScreenWindow>& slot = run.desk.screens().*kScreenSlots[screen];
    QVERIFY(!slot.window());

    control<QPushButton>(menu, button)->click();
    const QPointer<ScreenWindow> window = slot.window();
    QVERIFY(window && window->isVisible());
    QVERIFY(!menu->isVisible());
    // Only the one screen is open.
    for (WindowSlot<ScreenWindow> Screens::*other : kScreenSlots) {
        // Compares slot addresses so that the clicked slot is skipped.
        if (&(run.desk.screens().*other) != &slot) {
            QVERIFY(!(run.desk.screens().*other).window());
        }
    }

    // Done hides the screen rather than deleting it, and the menu comes back.
    control<QPushButton>(window, u"Done"_s)->click();
    QVERIFY(!window->isVisible());
    QVERIFY(menu->isVisible());

    // The next opening shows the same window again.
    control<QPushButton>(menu, button)->click();
    // The slot keeps the window, so the second click shows the same one.
    QCOMPARE(slot.window(), window.data());
    QVERIFY(window->isVisible());
    QVERIFY(!menu->isVisible());
    QVERIFY(!run.desk.hasEnded());
}

void TestChooser::closingHiddenMenuDoesNothing()
{
    MenuRun run;
    MessageScript script;
    Chooser* menu = run.reachMenu(script);
    QVERIFY(menu);
    control<QPushButton>(menu, u"bCheckinReserve"_s)->click();
    QVERIFY(!menu->isVisible());
    // A change made while the menu is hidden, so that any save would show in the file.
    run.t.station.settings().setText(StationSettings::Key::StationUser, u"CHANGED"_s);
    const QByteArray fileBefore = TestFiles::read(run.settingsFile());

    // Closing the menu while it is hidden behind a screen neither ends the desk nor saves, and the
    // screen stays up.
    menu->close();

    QVERIFY(!run.desk.hasEnded());
    QCOMPARE(TestFiles::read(run.settingsFile()), fileBefore);
    QVERIFY(run.desk.screens().checkinReserve.window()->isVisible());
}

QTEST_MAIN(TestChooser)
#include "tst_chooser.moc"
