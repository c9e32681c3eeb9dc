#include "common/LockHolder.h"
#include "common/MessageScript.h"
#include "common/TestStation.h"
#include "gui/screens/Checkout.h"
#include "gui/screens/DateChooser.h"
#include "support/MessageBoxes.h"
#include "support/Receipts.h"
#include "support/ScanningScreens.h"
#include "support/WindowDriving.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace WindowTesting;

// What the checkout screen alone does; what it shares with the other scanning screens is in
// tst_scanningscreens.
namespace {

const QString kItemA = u"30000123456786"_s;
const QString kItemB = u"30000123456794"_s;
const QString kPatron = u"20000987654320"_s;
const QString kPatron2 = u"20000987654338"_s;
const QString kItemC = u"30000123456802"_s;

// The checkout receipt's title line, centred on the receipt.
const QString kTitleLine = u"            Checkout Receipt"_s;
// The header for the library "ORMIK LIBRARY|" at 14:05:33 on 14 March 2001.
const QStringList kHeader = receiptHeader(kTitleLine);

QString duplicateBox()
{
    return yesNoBox(scanningScreen("checkout").duplicateQuestion, u"exclamation"_s);
}

// A checkout station: settings may be changed before the window is built with open().
struct Desk : ScanningDesk {
    Desk()
        : ScanningDesk(scanningScreen("checkout"))
    {
    }
    QString record(const QString& item, const QString& due, const QString& patron = kPatron,
                   const QString& stamp = kDeskStamp) const
    {
        return ScanningDesk::record(item, {.date = due, .patron = patron, .stamp = stamp});
    }
};

} // namespace

class TestCheckout : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void nextPatronForgetsTheItems();
    void logCannotBeOpened();
    void repeatedItemWhoseAppendFailsAsksAgain();
    void receipts_data();
    void receipts();
    void emptyListReceipt_data();
    void emptyListReceipt();
    void doneWithoutItemsLeavesNoHalfReceipt();
    void printerFailureAfterTheRecord();
    void loadSelectsRememberedOption_data();
    void loadSelectsRememberedOption();
    void optionClickIsRemembered_data();
    void optionClickIsRemembered();
    void changeSpecialDateKeepsSelection();
    void specialDateNeverMissing();
    void datesFollowTheCalendarDay();
    void dueDatesUnderOtherLocales_data();
    void dueDatesUnderOtherLocales();
    void optionClickHandsFocusBack_data();
    void optionClickHandsFocusBack();
    void tabIntoOptionsLandsOnSelected_data();
    void tabIntoOptionsLandsOnSelected();
};

void TestCheckout::cleanup()
{
    QLocale::setDefault(QLocale::c());
}

void TestCheckout::nextPatronForgetsTheItems()
{
    Desk desk;
    desk.open();
    desk.acceptPatron();
    scan(desk.scanBox(), kItemA);
    QTest::mouseClick(desk.button(u"NextPatron"_s), Qt::LeftButton);

    QCOMPARE(desk.list()->count(), 0);
    QVERIFY(!desk.patronBox()->isHidden());
    QCOMPARE(desk.patronShown()->text(), QString());
    QVERIFY(!desk.scanBox()->isEnabled());

    // The same item for the next patron asks nothing.
    desk.acceptPatron(kPatron2);
    scan(desk.scanBox(), kItemA);
    QVERIFY(desk.script.asked.isEmpty());
    QCOMPARE(desk.ts.logLines(), QStringList({desk.record(kItemA, u"04/13/2001"_s),
                                              desk.record(kItemA, u"04/13/2001"_s, kPatron2)}));
}

// A log that cannot be opened for another reason than a station's lock: the reason, not "in
// use"; the barcode stays and the retry writes once the cause is gone.
void TestCheckout::logCannotBeOpened()
{
    Desk desk;
    desk.open();
    desk.acceptPatron();
    QVERIFY(QDir(desk.ts.folder.path()).mkdir(u"LOG"_s));

    desk.script.answerOk();
    scan(desk.scanBox(), kItemA);
    QCOMPARE(desk.ts.clock.waits, 5);
    QCOMPARE(
        boxesAsked(desk.script),
        QStringList{box(u"Brenlowick"_s,
                        u"Transaction could not be completed: the log file "_s + desk.ts.logPath() +
                            u" could not be opened (Is a directory).\n\nNothing was written. "
                            u"Please check the log drive, then retry the transaction."_s,
                        u"Ok"_s, u"exclamation"_s)});
    QCOMPARE(desk.scanBox()->text(), kItemA);
    QCOMPARE(desk.list()->count(), 0);

    QVERIFY(QDir(desk.ts.folder.path()).rmdir(u"LOG"_s));
    QTest::keyClick(desk.scanBox(), Qt::Key_Return);
    QCOMPARE(desk.script.asked.size(), 1);
    QCOMPARE(desk.ts.logLines().size(), 1);
    QCOMPARE(desk.scanBox()->text(), QString());
}

void TestCheckout::repeatedItemWhoseAppendFailsAsksAgain()
{
    Desk desk;
    desk.open();
    desk.acceptPatron();
    scan(desk.scanBox(), kItemA);
    LockHolder otherStation(desk.ts.logPath());
    QVERIFY(otherStation.holding());

    desk.script.answerYes().answerOk();
    scan(desk.scanBox(), kItemA);
    otherStation.release();
    desk.script.answerYes();
    QTest::keyClick(desk.scanBox(), Qt::Key_Return);

    QCOMPARE(boxesAsked(desk.script), QStringList({duplicateBox(), inUseBox(), duplicateBox()}));
    QCOMPARE(desk.ts.logLines().size(), 2);
    QCOMPARE(desk.list()->count(), 2);
}

void TestCheckout::receipts_data()
{
    QTest::addColumn<QString>("immediatePrint");
    QTest::newRow("immediate") << u"1"_s;
    QTest::newRow("batch") << u"0"_s;
}

void TestCheckout::receipts()
{
    QFETCH(QString, immediatePrint);
    const bool immediate = immediatePrint == u"1"_s;

    Desk desk;
    desk.ts.station.settings().setText(StationSettings::Key::ImmediatePrint, immediatePrint);
    desk.ts.station.settings().setText(StationSettings::Key::CheckoutDate, u"3"_s);
    desk.receipt = true;
    desk.open();
    desk.acceptPatron();
    scan(desk.scanBox(), kItemA);
    scan(desk.scanBox(), kItemB);
    QTest::mouseClick(desk.button(u"NextPatron"_s), Qt::LeftButton);

    const QList<BodyLine> body = checkoutPatronLines(kPatron) +
                                 dueDateLines(kItemA, u"4 Apr 2001"_s) +
                                 dueDateLines(kItemB, u"4 Apr 2001"_s) + totalLines(2);
    QCOMPARE(printed(desk.ts.printer), receiptDocuments(immediate, kHeader, body));
}

void TestCheckout::emptyListReceipt_data()
{
    QTest::addColumn<QString>("immediatePrint");
    QTest::addColumn<bool>("leaveWithDone");
    QTest::addColumn<QStringList>("expected");

    const QStringList nothing = {QString()};
    for (const QString& mode : {u"1"_s, u"0"_s}) {
        const bool immediate = mode == u"1"_s;
        const QByteArray name = immediate ? "immediate" : "batch";
        // Next Patron closes a receipt of no items (no header), the flush adding an empty
        // document.
        const QStringList noHeader;
        QTest::newRow((name + ", Next Patron").constData())
            << mode << false << receiptDocuments(immediate, noHeader, totalLines(0)) + nothing;
        QTest::newRow((name + ", Done").constData()) << mode << true << nothing;
    }
}

void TestCheckout::emptyListReceipt()
{
    QFETCH(QString, immediatePrint);
    QFETCH(bool, leaveWithDone);
    QFETCH(QStringList, expected);

    Desk desk;
    desk.ts.station.settings().setText(StationSettings::Key::ImmediatePrint, immediatePrint);
    desk.receipt = true;
    desk.open();
    QTest::mouseClick(desk.button(leaveWithDone ? u"Done"_s : u"NextPatron"_s), Qt::LeftButton);
    flush(desk.ts.printer);
    QCOMPARE(printed(desk.ts.printer), expected);
}

void TestCheckout::doneWithoutItemsLeavesNoHalfReceipt()
{
    // Batch mode: the first patron's header and patron lines wait in the open document. Done
    // with no item must drop them, or they would lead the next patron's receipt.
    Desk desk;
    desk.ts.station.settings().setText(StationSettings::Key::ImmediatePrint, u"0"_s);
    desk.receipt = true;
    desk.open();
    desk.acceptPatron(kPatron);
    QTest::mouseClick(desk.button(u"Done"_s), Qt::LeftButton);

    desk.window->open();
    desk.acceptPatron(kPatron2);
    scan(desk.scanBox(), kItemA);
    QTest::mouseClick(desk.button(u"NextPatron"_s), Qt::LeftButton);
    flush(desk.ts.printer);
    QCOMPARE(printed(desk.ts.printer),
             receiptDocuments(false, kHeader,
                              checkoutPatronLines(kPatron2) +
                                  dueDateLines(kItemA, u"13 Apr 2001"_s) + totalLines(1)) +
                 QStringList{QString()});
}

void TestCheckout::printerFailureAfterTheRecord()
{
    Desk desk;
    desk.receipt = true;
    desk.open();
    desk.acceptPatron();
    desk.ts.printer.failWith = u"out of paper"_s;

    desk.script.onAsked = [&desk](const MessageBox::Request&) {
        // The operator is told after the record was written.
        QCOMPARE(desk.ts.logLines().size(), 1);
    };
    desk.script.answerOk();
    scan(desk.scanBox(), kItemA);
    scan(desk.scanBox(), kItemB);

    QCOMPARE(desk.script.asked.size(), 1);
    QVERIFY(desk.script.asked.constFirst().text.contains(u"out of paper"_s));
    QCOMPARE(desk.ts.logLines().size(), 2);
    QCOMPARE(listLines(desk.list()),
             QStringList({kItemA + u" - 13 Apr 2001"_s, kItemB + u" - 13 Apr 2001"_s}));
    QCOMPARE(desk.scanBox()->text(), QString());
    QCOMPARE(desk.window->focusWidget(), desk.scanBox());
}

void TestCheckout::loadSelectsRememberedOption_data()
{
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("recordDate");

    QTest::newRow("1: one week") << u"1"_s << u"DateDue_1"_s << u"03/21/2001"_s;
    QTest::newRow("2: two weeks") << u"2"_s << u"DateDue_2"_s << u"03/28/2001"_s;
    QTest::newRow("3: three weeks") << u"3"_s << u"DateDue_3"_s << u"04/04/2001"_s;
    QTest::newRow("4: one month") << u"4"_s << u"DateDue_4"_s << u"04/13/2001"_s;
    QTest::newRow("5: special") << u"5"_s << u"DateSpecial"_s << u"09/10/2001"_s;
}

void TestCheckout::loadSelectsRememberedOption()
{
    QFETCH(QString, remembered);
    QFETCH(QString, option);
    QFETCH(QString, recordDate);

    Desk desk;
    desk.ts.station.settings().setText(StationSettings::Key::CheckoutDate, remembered);
    desk.open();
    QVERIFY(desk.option(option)->isChecked());
    QCOMPARE(desk.ts.station.settings().text(StationSettings::Key::CheckoutDate), remembered);
    QCOMPARE(desk.window->focusWidget(), desk.patronBox());

    QCOMPARE(desk.option(u"DateDue_1"_s)->text(), u"One Week (21 Mar 2001)"_s);
    QCOMPARE(desk.option(u"DateDue_2"_s)->text(), u"Two Weeks (28 Mar 2001)"_s);
    QCOMPARE(desk.option(u"DateDue_3"_s)->text(), u"Three Weeks (4 Apr 2001)"_s);
    QCOMPARE(desk.option(u"DateDue_4"_s)->text(), u"One Month (13 Apr 2001)"_s);
    QCOMPARE(desk.option(u"DateSpecial"_s)->text(), u"Special (10 Sep 2001)"_s);

    desk.acceptPatron();
    scan(desk.scanBox(), kItemA);
    QCOMPARE(desk.ts.logLines(), QStringList{desk.record(kItemA, recordDate)});
}

void TestCheckout::optionClickIsRemembered_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<QString>("listDate");

    QTest::newRow("one week") << u"DateDue_1"_s << u"1"_s << u"21 Mar 2001"_s;
    QTest::newRow("two weeks") << u"DateDue_2"_s << u"2"_s << u"28 Mar 2001"_s;
    QTest::newRow("three weeks") << u"DateDue_3"_s << u"3"_s << u"4 Apr 2001"_s;
    QTest::newRow("special") << u"DateSpecial"_s << u"5"_s << u"10 Sep 2001"_s;
}

void TestCheckout::optionClickIsRemembered()
{
    QFETCH(QString, option);
    QFETCH(QString, remembered);
    QFETCH(QString, listDate);

    Desk desk;
    desk.open();
    desk.acceptPatron();
    scan(desk.scanBox(), kItemA);
    clickOption(desk.option(option));
    QCOMPARE(desk.ts.station.settings().text(StationSettings::Key::CheckoutDate), remembered);
    QCOMPARE(desk.window->focusWidget(), desk.scanBox());
    scan(desk.scanBox(), kItemB);

    // Each item takes the option selected when it was scanned.
    QCOMPARE(listLines(desk.list()),
             QStringList({kItemA + u" - 13 Apr 2001"_s, kItemB + u" - "_s + listDate}));

    // And back to one month.
    clickOption(desk.option(u"DateDue_4"_s));
    QCOMPARE(desk.ts.station.settings().text(StationSettings::Key::CheckoutDate), u"4"_s);
}

void TestCheckout::changeSpecialDateKeepsSelection()
{
    Desk desk;
    desk.ts.station.settings().setText(StationSettings::Key::CheckoutDate, u"1"_s);
    desk.open();

    QVERIFY(desk.changeDate(u"Day_2"_s));

    QCOMPARE(desk.option(u"DateSpecial"_s)->text(), u"Special (16 Mar 2001)"_s);
    QVERIFY(desk.option(u"DateDue_1"_s)->isChecked());
    QCOMPARE(desk.ts.station.settings().text(StationSettings::Key::CheckoutDate), u"1"_s);
    QCOMPARE(desk.window->focusWidget(), desk.patronBox());

    desk.acceptPatron();
    scan(desk.scanBox(), kItemA);
    clickOption(desk.option(u"DateSpecial"_s));
    scan(desk.scanBox(), kItemB);
    QCOMPARE(desk.ts.logLines(), QStringList({desk.record(kItemA, u"03/21/2001"_s),
                                              desk.record(kItemB, u"03/16/2001"_s)}));
}

void TestCheckout::specialDateNeverMissing()
{
    // A screen built before the due-date chooser was loaded loads it (hidden), so that the
    // special caption and its records always have a date.
    Desk desk;
    desk.ts.station.setSpecialDate(QDate());
    desk.ts.station.settings().setText(StationSettings::Key::CheckoutDate, u"5"_s);
    desk.open();
    QVERIFY(desk.dueDateChooser.window());
    QVERIFY(desk.dueDateChooser.window()->isHidden());
    QCOMPARE(desk.option(u"DateSpecial"_s)->text(), u"Special (10 Sep 2001)"_s);
    desk.acceptPatron();
    scan(desk.scanBox(), kItemA);
    QCOMPARE(desk.ts.logLines(), QStringList{desk.record(kItemA, u"09/10/2001"_s)});
}

void TestCheckout::datesFollowTheCalendarDay()
{
    Desk desk;
    desk.ts.clock.set(QDateTime(QDate(2001, 3, 14), QTime(23, 59, 30)));
    desk.ts.station.settings().setText(StationSettings::Key::CheckoutDate, u"1"_s);
    desk.open();
    desk.acceptPatron();
    scan(desk.scanBox(), kItemA);

    // Past midnight on the open screen: the next item is due a week from the new day, and the
    // captions say so before it is written.
    desk.ts.clock.set(QDateTime(QDate(2001, 3, 15), QTime(0, 0, 10)));
    scan(desk.scanBox(), kItemB);
    QCOMPARE(desk.option(u"DateDue_1"_s)->text(), u"One Week (22 Mar 2001)"_s);
    QCOMPARE(desk.option(u"DateDue_4"_s)->text(), u"One Month (14 Apr 2001)"_s);
    QCOMPARE(
        desk.ts.logLines(),
        QStringList({desk.record(kItemA, u"03/21/2001"_s, kPatron, u"D20010314235930001R"_s),
                     desk.record(kItemB, u"03/22/2001"_s, kPatron, u"D20010315000010001R"_s)}));
    QCOMPARE(listLines(desk.list()),
             QStringList({kItemA + u" - 21 Mar 2001"_s, kItemB + u" - 22 Mar 2001"_s}));

    // A special date confirmed on the 15th keeps its date on the 16th.
    QVERIFY(desk.changeDate(u"Day_2"_s));
    clickOption(desk.option(u"DateSpecial"_s));
    desk.ts.clock.set(QDateTime(QDate(2001, 3, 16), QTime(0, 0, 5)));
    scan(desk.scanBox(), kItemC);
    QCOMPARE(desk.option(u"DateSpecial"_s)->text(), u"Special (17 Mar 2001)"_s);
    QCOMPARE(desk.ts.logLines().constLast(),
             desk.record(kItemC, u"03/17/2001"_s, kPatron, u"D20010316000005001R"_s));
    QCOMPARE(desk.option(u"DateDue_1"_s)->text(), u"One Week (23 Mar 2001)"_s);

    // Hidden by Done, opened again on another day: the captions count from that day at once.
    QTest::mouseClick(desk.button(u"Done"_s), Qt::LeftButton);
    desk.ts.clock.set(QDateTime(QDate(2001, 3, 20), QTime(8, 0)));
    desk.window->open();
    QCOMPARE(desk.option(u"DateDue_1"_s)->text(), u"One Week (27 Mar 2001)"_s);
    QCOMPARE(desk.option(u"DateDue_2"_s)->text(), u"Two Weeks (3 Apr 2001)"_s);
    QCOMPARE(desk.option(u"DateDue_3"_s)->text(), u"Three Weeks (10 Apr 2001)"_s);
    QCOMPARE(desk.option(u"DateDue_4"_s)->text(), u"One Month (19 Apr 2001)"_s);
    QCOMPARE(desk.option(u"DateSpecial"_s)->text(), u"Special (17 Mar 2001)"_s);
    QVERIFY(desk.option(u"DateSpecial"_s)->isChecked());
    QCOMPARE(desk.window->focusWidget(), desk.patronBox());
}

void TestCheckout::dueDatesUnderOtherLocales_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("recordDate");

    // 13 December 2026 + 30 days: 12 January 2027.
    QTest::newRow("en_GB, month first")
        << u"en_GB"_s << u"One Month (12/01/2027)"_s << u"01/12/2027"_s;
    QTest::newRow("es_ES, day first")
        << u"es_ES"_s << u"One Month (12/1/2027)"_s << u"12/01/2027"_s;
    QTest::newRow("sv_SE") << u"sv_SE"_s << u"One Month (2027-01-12)"_s << u"01/12/2027"_s;
}

void TestCheckout::dueDatesUnderOtherLocales()
{
    QFETCH(QString, locale);
    QFETCH(QString, caption);
    QFETCH(QString, recordDate);

    QLocale::setDefault(QLocale(locale));
    Desk desk;
    desk.ts.clock.set(QDateTime(QDate(2026, 12, 13), QTime(10, 0)));
    desk.open();
    QCOMPARE(desk.option(u"DateDue_4"_s)->text(), caption);
    desk.acceptPatron();
    scan(desk.scanBox(), kItemA);
    QLocale::setDefault(QLocale::c());
    QCOMPARE(desk.ts.logLines(),
             QStringList{desk.record(kItemA, recordDate, kPatron, u"D20261213100000001R"_s)});
}

void TestCheckout::optionClickHandsFocusBack_data()
{
    addDueDateOptionClickRows();
}

void TestCheckout::optionClickHandsFocusBack()
{
    QFETCH(QString, option);
    QFETCH(QString, value);
    QFETCH(bool, selectedBefore);
    QFETCH(QString, recordDate);

    Desk desk;
    // Selected by the load, or another option is (One Month, or One Week for One Month).
    desk.ts.station.settings().setText(StationSettings::Key::CheckoutDate,
                                       selectedBefore ? value
                                                      : (value == u"4"_s ? u"1"_s : u"4"_s));
    desk.open();
    QVERIFY(QTest::qWaitForWindowActive(desk.window));
    auto* button = desk.option(option);

    // While no patron is accepted, the focus goes to the patron box: the patron scan lands.
    clickOption(button);
    QCOMPARE(QApplication::focusWidget(), desk.patronBox());
    scanIntoFocus(kPatron);
    QCOMPARE(desk.patronShown()->text(), kPatron);

    // Then to the item box: the option is selected by now, and clicked again.
    QVERIFY(button->isChecked());
    clickOption(button);
    QCOMPARE(QApplication::focusWidget(), desk.scanBox());
    QCOMPARE(desk.ts.station.settings().text(StationSettings::Key::CheckoutDate), value);
    scanIntoFocus(kItemA);
    QCOMPARE(desk.ts.logLines(), QStringList{desk.record(kItemA, recordDate)});
    QVERIFY(desk.script.asked.isEmpty());
}

void TestCheckout::tabIntoOptionsLandsOnSelected_data()
{
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<QStringList>("backward");

    // Shift+Tab from the patron box goes back through the tab order (DateDue_4 last of all,
    // then ChangeSpecialDate, DateSpecial, DateDue_3 to DateDue_1, Done, Next Patron and the
    // list, which hands the focus back): of the options only the selected one, in its place.
    const QString patronBox = u"PatronEnter"_s;
    const QStringList after = {u"Done"_s, u"NextPatron"_s, patronBox};
    QTest::newRow("one week") << u"1"_s
                              << QStringList{u"ChangeSpecialDate"_s, u"DateDue_1"_s} + after;
    QTest::newRow("two weeks") << u"2"_s
                               << QStringList{u"ChangeSpecialDate"_s, u"DateDue_2"_s} + after;
    QTest::newRow("three weeks") << u"3"_s
                                 << QStringList{u"ChangeSpecialDate"_s, u"DateDue_3"_s} + after;
    QTest::newRow("one month") << u"4"_s
                               << QStringList{u"DateDue_4"_s, u"ChangeSpecialDate"_s} + after;
    QTest::newRow("special") << u"5"_s
                             << QStringList{u"ChangeSpecialDate"_s, u"DateSpecial"_s} + after;
}

void TestCheckout::tabIntoOptionsLandsOnSelected()
{
    QFETCH(QString, remembered);
    QFETCH(QStringList, backward);

    Desk desk;
    desk.ts.station.settings().setText(StationSettings::Key::CheckoutDate, remembered);
    desk.open();
    QVERIFY(QTest::qWaitForWindowActive(desk.window));
    QCOMPARE(tabCycle(desk.patronBox(), false), backward);

    // After a click on another option (and the focus handed back), that one is the tab stop.
    auto* other = remembered == u"2"_s ? desk.option(u"DateDue_3"_s) : desk.option(u"DateDue_2"_s);
    clickOption(other);
    QVERIFY(tabCycle(desk.patronBox(), false).contains(other->objectName()));
    const QStringList visited = tabCycle(desk.patronBox(), false);
    QCOMPARE(std::count_if(visited.cbegin(), visited.cend(),
                           [](const QString& name) { return name.startsWith(u"Date"_s); }),
             1);
}

QTEST_MAIN(TestCheckout)
#include "tst_checkout.moc"
