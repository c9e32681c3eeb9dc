#include "common/LockHolder.h"
#include "common/MessageScript.h"
#include "common/TestStation.h"
#include "gui/screens/Checkout.h"
#include "gui/screens/DateChooser.h"
#include "gui/screens/Renew.h"
#include "support/Receipts.h"
#include "support/ScanningScreens.h"
#include "support/WindowDriving.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace WindowTesting;

// What the renew screen alone does; what it shares with the other scanning screens is in
// tst_scanningscreens.
namespace {

const QString kItemA = u"30000123456786"_s;
const QString kItemB = u"30000123456794"_s;

// The renewal receipt's title line, centred on the receipt.
const QString kTitleLine = u"             Renewal Receipt"_s;
// The header for the library "ORMIK LIBRARY|" at 14:05:33 on 14 March 2001.
const QStringList kHeader = receiptHeader(kTitleLine);

// A renew station: settings may be changed before the window is built with open().
struct Desk : ScanningDesk {
    Desk()
        : ScanningDesk(scanningScreen("renew"))
    {
    }
    QString record(const QString& item, const QString& due, const QString& stamp = kDeskStamp) const
    {
        return ScanningDesk::record(item, {.date = due, .stamp = stamp});
    }
};

} // namespace

class TestRenew : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void failedFirstRenewalLeavesNoHalfReceipt();
    void receipts_data();
    void receipts();
    void doneWithEmptyListPrintsNothing_data();
    void doneWithEmptyListPrintsNothing();
    void printerFailureAfterTheRecord();
    void loadSelectsRememberedOption_data();
    void loadSelectsRememberedOption();
    void optionClickIsRemembered_data();
    void optionClickIsRemembered();
    void changeSpecialDateKeepsSelection();
    void specialDateReachesCheckoutAtItsNextLoad();
    void captionsFollowTheCalendarDay();
    void optionClickHandsFocusBack_data();
    void optionClickHandsFocusBack();
    void tabIntoOptionsLandsOnSelected_data();
    void tabIntoOptionsLandsOnSelected();
};

void TestRenew::failedFirstRenewalLeavesNoHalfReceipt()
{
    // Batch mode: the header printed for a renewal whose write failed waits in the open
    // document; leaving with an empty list must drop it rather than let it lead the next
    // receipt.
    Desk desk;
    desk.ts.station.settings().setText(StationSettings::Key::ImmediatePrint, u"0"_s);
    desk.receipt = true;
    desk.open();
    {
        LockHolder otherStation(desk.ts.logPath());
        QVERIFY(otherStation.holding());
        desk.script.answerOk();
        scan(desk.scanBox(), kItemA);
    }
    QCOMPARE(desk.ts.logBytes(), QByteArray());
    QTest::mouseClick(desk.button(u"Done"_s), Qt::LeftButton);
    flush(desk.ts.printer);
    QCOMPARE(printed(desk.ts.printer), QStringList{QString()});
}

void TestRenew::receipts_data()
{
    QTest::addColumn<QString>("immediatePrint");
    QTest::newRow("immediate") << u"1"_s;
    QTest::newRow("batch") << u"0"_s;
}

void TestRenew::receipts()
{
    QFETCH(QString, immediatePrint);
    const bool immediate = immediatePrint == u"1"_s;

    Desk desk;
    desk.ts.station.settings().setText(StationSettings::Key::ImmediatePrint, immediatePrint);
    desk.ts.station.settings().setText(StationSettings::Key::RenewDate, u"3"_s);
    desk.receipt = true;
    desk.open();
    scan(desk.scanBox(), kItemA);
    scan(desk.scanBox(), kItemB);
    QTest::mouseClick(desk.button(u"Done"_s), Qt::LeftButton);
    // Each opening starts a receipt of its own at its first renewal.
    desk.window->open();
    scan(desk.scanBox(), kItemA);
    QTest::mouseClick(desk.button(u"Done"_s), Qt::LeftButton);

    const QList<BodyLine> first = dueDateLines(kItemA, u"4 Apr 2001"_s) +
                                  dueDateLines(kItemB, u"4 Apr 2001"_s) + totalLines(2);
    const QList<BodyLine> second = dueDateLines(kItemA, u"4 Apr 2001"_s) + totalLines(1);
    QCOMPARE(printed(desk.ts.printer), receiptDocuments(immediate, kHeader, first) +
                                           receiptDocuments(immediate, kHeader, second));
}

void TestRenew::doneWithEmptyListPrintsNothing_data()
{
    receipts_data();
}

void TestRenew::doneWithEmptyListPrintsNothing()
{
    QFETCH(QString, immediatePrint);

    Desk desk;
    desk.ts.station.settings().setText(StationSettings::Key::ImmediatePrint, immediatePrint);
    desk.receipt = true;
    desk.open();
    QTest::mouseClick(desk.button(u"Done"_s), Qt::LeftButton);
    flush(desk.ts.printer);
    QCOMPARE(printed(desk.ts.printer), QStringList{QString()});
}

void TestRenew::printerFailureAfterTheRecord()
{
    Desk desk;
    desk.receipt = true;
    desk.open();
    scan(desk.scanBox(), kItemA);
    desk.ts.printer.failWith = u"out of paper"_s;

    desk.script.onAsked = [&desk](const MessageBox::Request&) {
        // The operator is told after the record was written.
        QCOMPARE(desk.ts.logLines().size(), 2);
    };
    desk.script.answerOk();
    scan(desk.scanBox(), kItemB);

    QCOMPARE(desk.script.asked.size(), 1);
    QVERIFY(desk.script.asked.constFirst().text.contains(u"out of paper"_s));
    QCOMPARE(desk.ts.logLines().size(), 2);
    QCOMPARE(listLines(desk.list()),
             QStringList({kItemA + u" - 13 Apr 2001"_s, kItemB + u" - 13 Apr 2001"_s}));
    QCOMPARE(desk.scanBox()->text(), QString());
    QCOMPARE(desk.window->focusWidget(), desk.scanBox());
}

void TestRenew::loadSelectsRememberedOption_data()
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

void TestRenew::loadSelectsRememberedOption()
{
    QFETCH(QString, remembered);
    QFETCH(QString, option);
    QFETCH(QString, recordDate);

    Desk desk;
    desk.ts.station.settings().setText(StationSettings::Key::RenewDate, remembered);
    desk.open();
    QVERIFY(desk.option(option)->isChecked());
    QCOMPARE(desk.ts.station.settings().text(StationSettings::Key::RenewDate), remembered);
    QCOMPARE(desk.window->focusWidget(), desk.scanBox());

    QCOMPARE(desk.option(u"DateDue_1"_s)->text(), u"One Week (21 Mar 2001)"_s);
    QCOMPARE(desk.option(u"DateDue_2"_s)->text(), u"Two Weeks (28 Mar 2001)"_s);
    QCOMPARE(desk.option(u"DateDue_3"_s)->text(), u"Three Weeks (4 Apr 2001)"_s);
    QCOMPARE(desk.option(u"DateDue_4"_s)->text(), u"One Month (13 Apr 2001)"_s);
    QCOMPARE(desk.option(u"DateSpecial"_s)->text(), u"Special (10 Sep 2001)"_s);

    scan(desk.scanBox(), kItemA);
    QCOMPARE(desk.ts.logLines(), QStringList{desk.record(kItemA, recordDate)});
}

void TestRenew::optionClickIsRemembered_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<QString>("listDate");

    QTest::newRow("one week") << u"DateDue_1"_s << u"1"_s << u"21 Mar 2001"_s;
    QTest::newRow("two weeks") << u"DateDue_2"_s << u"2"_s << u"28 Mar 2001"_s;
    QTest::newRow("three weeks") << u"DateDue_3"_s << u"3"_s << u"4 Apr 2001"_s;
    QTest::newRow("special") << u"DateSpecial"_s << u"5"_s << u"10 Sep 2001"_s;
}

void TestRenew::optionClickIsRemembered()
{
    QFETCH(QString, option);
    QFETCH(QString, remembered);
    QFETCH(QString, listDate);

    Desk desk;
    desk.open();
    scan(desk.scanBox(), kItemA);
    clickOption(desk.option(option));
    QCOMPARE(desk.ts.station.settings().text(StationSettings::Key::RenewDate), remembered);
    scan(desk.scanBox(), kItemB);

    // Each renewal takes the option selected when it was scanned.
    QCOMPARE(listLines(desk.list()),
             QStringList({kItemA + u" - 13 Apr 2001"_s, kItemB + u" - "_s + listDate}));

    clickOption(desk.option(u"DateDue_4"_s));
    QCOMPARE(desk.ts.station.settings().text(StationSettings::Key::RenewDate), u"4"_s);
}

void TestRenew::changeSpecialDateKeepsSelection()
{
    Desk desk;
    desk.ts.station.settings().setText(StationSettings::Key::RenewDate, u"1"_s);
    desk.open();

    QVERIFY(desk.changeDate(u"Week_5"_s));

    QCOMPARE(desk.option(u"DateSpecial"_s)->text(), u"Special (18 Apr 2001)"_s);
    QVERIFY(desk.option(u"DateDue_1"_s)->isChecked());
    QCOMPARE(desk.ts.station.settings().text(StationSettings::Key::RenewDate), u"1"_s);

    scan(desk.scanBox(), kItemA);
    clickOption(desk.option(u"DateSpecial"_s));
    scan(desk.scanBox(), kItemB);
    QCOMPARE(desk.ts.logLines(), QStringList({desk.record(kItemA, u"03/21/2001"_s),
                                              desk.record(kItemB, u"04/18/2001"_s)}));
}

void TestRenew::specialDateReachesCheckoutAtItsNextLoad()
{
    Desk desk;
    bool checkoutReceipt = false;
    QPointer<Checkout> checkout =
        new Checkout(desk.ts.station, checkoutReceipt, desk.dueDateChooser);
    checkout->open();
    QTest::mouseClick(control<QPushButton>(checkout, u"Done"_s), Qt::LeftButton);

    desk.open();
    QVERIFY(desk.changeDate(u"Day_2"_s));
    QCOMPARE(desk.option(u"DateSpecial"_s)->text(), u"Special (16 Mar 2001)"_s);
    QTest::mouseClick(desk.button(u"Done"_s), Qt::LeftButton);

    // The hidden checkout screen opened again keeps its caption; built again, it takes the date.
    checkout->open();
    QCOMPARE(control<QRadioButton>(checkout, u"DateSpecial"_s)->text(), u"Special (10 Sep 2001)"_s);
    QVERIFY(checkout->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(checkout.isNull());
    checkout = new Checkout(desk.ts.station, checkoutReceipt, desk.dueDateChooser);
    QCOMPARE(control<QRadioButton>(checkout, u"DateSpecial"_s)->text(), u"Special (16 Mar 2001)"_s);
    delete checkout.data();
}

void TestRenew::captionsFollowTheCalendarDay()
{
    Desk desk;
    desk.ts.station.settings().setText(StationSettings::Key::RenewDate, u"1"_s);
    QSignalSpy toMenu(desk.open(), &ScreenWindow::returnedToMenu);
    scan(desk.scanBox(), kItemA);
    QTest::mouseClick(desk.button(u"Done"_s), Qt::LeftButton);
    QCOMPARE(toMenu.size(), 1);
    QVERIFY(desk.window->isHidden());
    QCOMPARE(desk.list()->count(), 0);

    // Past midnight, the hidden window opened again counts from the new day, and the list of
    // the last opening is forgotten.
    desk.ts.clock.set(QDateTime(QDate(2001, 3, 15), QTime(0, 0, 5)));
    desk.window->open();
    QCOMPARE(desk.option(u"DateDue_1"_s)->text(), u"One Week (22 Mar 2001)"_s);
    QCOMPARE(desk.option(u"DateDue_4"_s)->text(), u"One Month (14 Apr 2001)"_s);
    scan(desk.scanBox(), kItemA);
    QVERIFY(desk.script.asked.isEmpty());
    QCOMPARE(desk.ts.logLines().constLast(),
             desk.record(kItemA, u"03/22/2001"_s, u"D20010315000005001R"_s));

    // And on the open screen, the next renewal after the next midnight.
    desk.ts.clock.set(QDateTime(QDate(2001, 3, 16), QTime(0, 0, 1)));
    scan(desk.scanBox(), kItemB);
    QCOMPARE(desk.ts.logLines().constLast(),
             desk.record(kItemB, u"03/23/2001"_s, u"D20010316000001001R"_s));
    QCOMPARE(listLines(desk.list()),
             QStringList({kItemA + u" - 22 Mar 2001"_s, kItemB + u" - 23 Mar 2001"_s}));
}

void TestRenew::optionClickHandsFocusBack_data()
{
    addDueDateOptionClickRows();
}

void TestRenew::optionClickHandsFocusBack()
{
    QFETCH(QString, option);
    QFETCH(QString, value);
    QFETCH(bool, selectedBefore);
    QFETCH(QString, recordDate);

    Desk desk;
    desk.ts.station.settings().setText(StationSettings::Key::RenewDate,
                                       selectedBefore ? value
                                                      : (value == u"4"_s ? u"1"_s : u"4"_s));
    desk.open();
    QVERIFY(QTest::qWaitForWindowActive(desk.window));
    auto* button = desk.option(option);
    QCOMPARE(button->isChecked(), selectedBefore);

    clickOption(button);
    QCOMPARE(QApplication::focusWidget(), desk.scanBox());
    QCOMPARE(desk.ts.station.settings().text(StationSettings::Key::RenewDate), value);
    scanIntoFocus(kItemA);
    QCOMPARE(desk.ts.logLines(), QStringList{desk.record(kItemA, recordDate)});
    QVERIFY(desk.script.asked.isEmpty());
}

void TestRenew::tabIntoOptionsLandsOnSelected_data()
{
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<QStringList>("forward");
    QTest::addColumn<QStringList>("backward");

    // From the scan box, Tab goes through DateDue_1 to DateDue_3, DateSpecial, Change and the
    // list (which hands the focus back); Shift+Tab through DateDue_4, Done and the list. Of
    // the options only the selected one is visited, in its own place.
    const QString box = u"CopyEnter"_s;
    const QString change = u"ChangeSpecialDate"_s;
    const QString done = u"Done"_s;
    QTest::newRow("one week") << u"1"_s << QStringList{u"DateDue_1"_s, change, box}
                              << QStringList{done, box};
    QTest::newRow("two weeks") << u"2"_s << QStringList{u"DateDue_2"_s, change, box}
                               << QStringList{done, box};
    QTest::newRow("three weeks") << u"3"_s << QStringList{u"DateDue_3"_s, change, box}
                                 << QStringList{done, box};
    QTest::newRow("one month") << u"4"_s << QStringList{change, box}
                               << QStringList{u"DateDue_4"_s, done, box};
    QTest::newRow("special") << u"5"_s << QStringList{u"DateSpecial"_s, change, box}
                             << QStringList{done, box};
}

void TestRenew::tabIntoOptionsLandsOnSelected()
{
    QFETCH(QString, remembered);
    QFETCH(QStringList, forward);
    QFETCH(QStringList, backward);

    Desk desk;
    desk.ts.station.settings().setText(StationSettings::Key::RenewDate, remembered);
    desk.open();
    QVERIFY(QTest::qWaitForWindowActive(desk.window));
    QCOMPARE(tabCycle(desk.scanBox(), true), forward);
    QCOMPARE(tabCycle(desk.scanBox(), false), backward);
}

QTEST_MAIN(TestRenew)
#include "tst_renew.moc"
