#include "common/LockHolder.h"
#include "common/MessageScript.h"
#include "common/TestStation.h"
#include "gui/screens/Checkout.h"
#include "gui/screens/DateChooser.h"
#include "gui/screens/Renew.h"
#include "support/Receipts.h"
#include "support/ScanningScreens.h"
#include "support/WindowDriving.h"

#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace WindowTesting;

// What the renew screen alone does; what it shares with the other scanning screens is in
// tst_scanningscreens.
class TestRenew : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void failedFirstRenewalLeavesNoHalfReceipt();
    void specialDateReachesCheckoutAtItsNextLoad();
    void captionsFollowTheCalendarDay();
};

void TestRenew::failedFirstRenewalLeavesNoHalfReceipt()
{
    // Batch mode: the header printed for a renewal whose write failed waits in the open
    // document; leaving with an empty list must drop it rather than let it lead the next
    // receipt.
    ScanningDesk desk(scanningScreen("renew"));
    desk.ts.station.settings().setText(StationSettings::Key::ImmediatePrint, u"0"_s);
    desk.setReceipts(true);
    desk.open();
    {
        LockHolder otherStation(desk.ts.logPath());
        QVERIFY2(otherStation.holding(), qPrintable(otherStation.whyNot()));
        desk.script.answerOk();
        scan(desk.scanBox(), kItemA);
    }
    QCOMPARE(desk.ts.logBytes(), QByteArray());
    QTest::mouseClick(desk.button(u"Done"_s), Qt::LeftButton);
    flush(desk.ts.printer);
    QCOMPARE(printed(desk.ts.printer), QStringList{QString()});
}

void TestRenew::specialDateReachesCheckoutAtItsNextLoad()
{
    ScanningDesk desk(scanningScreen("renew"));
    QPointer<Checkout> checkout = new Checkout(desk.ts.station, desk.dueDateChooser);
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
    checkout = new Checkout(desk.ts.station, desk.dueDateChooser);
    QCOMPARE(control<QRadioButton>(checkout, u"DateSpecial"_s)->text(), u"Special (16 Mar 2001)"_s);
    delete checkout.data();
}

void TestRenew::captionsFollowTheCalendarDay()
{
    ScanningDesk desk(scanningScreen("renew"));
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

QTEST_MAIN(TestRenew)
#include "tst_renew.moc"
