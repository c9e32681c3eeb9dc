#include "common/LockHolder.h"
#include "common/MessageScript.h"
#include "common/TestStation.h"
#include "gui/screens/Checkout.h"
#include "gui/screens/DateChooser.h"
#include "support/MessageBoxes.h"
#include "support/Receipts.h"
#include "support/ScanningScreens.h"
#include "support/WindowDriving.h"

#include <QDir>
#include <QLocale>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace WindowTesting;

// What the checkout screen alone does; what it shares with the other scanning screens is in
// tst_scanningscreens.
namespace {

// A checkout station: settings may be changed before the window is built with open().
struct Desk : ScanningDesk {
    Desk()
        : ScanningDesk(scanningScreen("checkout"))
    {
    }
    QString record(const QString& item, const QString& due, const QString& patron = kDeskPatron,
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
    void logCannotBeOpened();
    void repeatedItemWhoseAppendFailsAsksAgain();
    void nextPatronWithEmptyList_data();
    void nextPatronWithEmptyList();
    void doneWithoutItemsLeavesNoHalfReceipt();
    void specialDateNeverMissing();
    void datesFollowTheCalendarDay();
    void dueDatesUnderOtherLocales_data();
    void dueDatesUnderOtherLocales();
    void optionsTellTheirDates();
};

void TestCheckout::cleanup()
{
    QLocale::setDefault(QLocale::c());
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
    QVERIFY2(otherStation.holding(), qPrintable(otherStation.whyNot()));

    desk.script.answerYes().answerOk();
    scan(desk.scanBox(), kItemA);
    otherStation.release();
    desk.script.answerYes();
    QTest::keyClick(desk.scanBox(), Qt::Key_Return);

    QCOMPARE(boxesAsked(desk.script),
             QStringList({desk.duplicateBox(), inUseBox(), desk.duplicateBox()}));
    QCOMPARE(desk.ts.logLines().size(), 2);
    QCOMPARE(desk.list()->count(), 2);
}

void TestCheckout::nextPatronWithEmptyList_data()
{
    QTest::addColumn<QString>("immediatePrint");
    QTest::newRow("immediate") << u"1"_s;
    QTest::newRow("batch") << u"0"_s;
}

// Next Patron closes a receipt of no items (no header), the flush adding an empty document.
// Done with an empty list prints nothing, as on the other screens with receipts
// (tst_scanningscreens).
void TestCheckout::nextPatronWithEmptyList()
{
    QFETCH(QString, immediatePrint);
    const bool immediate = immediatePrint == u"1"_s;

    Desk desk;
    desk.ts.station.settings().setText(StationSettings::Key::ImmediatePrint, immediatePrint);
    desk.setReceipts(true);
    desk.open();
    QTest::mouseClick(desk.button(u"NextPatron"_s), Qt::LeftButton);
    flush(desk.ts.printer);
    QCOMPARE(printed(desk.ts.printer),
             receiptDocuments(immediate, QStringList(), totalLines(0)) + QStringList{QString()});
}

void TestCheckout::doneWithoutItemsLeavesNoHalfReceipt()
{
    // Batch mode: the first patron's header and patron lines wait in the open document. Done
    // with no item must drop them, or they would lead the next patron's receipt.
    Desk desk;
    desk.ts.station.settings().setText(StationSettings::Key::ImmediatePrint, u"0"_s);
    desk.setReceipts(true);
    desk.open();
    desk.acceptPatron(kDeskPatron);
    QTest::mouseClick(desk.button(u"Done"_s), Qt::LeftButton);

    desk.window->open();
    desk.acceptPatron(kPatron2);
    scan(desk.scanBox(), kItemA);
    QTest::mouseClick(desk.button(u"NextPatron"_s), Qt::LeftButton);
    flush(desk.ts.printer);
    QCOMPARE(printed(desk.ts.printer),
             receiptDocuments(false, desk.receiptHeader(),
                              checkoutPatronLines(kPatron2) +
                                  dueDateLines(kItemA, u"13 Apr 2001"_s) + totalLines(1)) +
                 QStringList{QString()});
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
        QStringList({desk.record(kItemA, u"03/21/2001"_s, kDeskPatron, u"D20010314235930001R"_s),
                     desk.record(kItemB, u"03/22/2001"_s, kDeskPatron, u"D20010315000010001R"_s)}));
    QCOMPARE(listLines(desk.list()),
             QStringList({kItemA + u" - 21 Mar 2001"_s, kItemB + u" - 22 Mar 2001"_s}));

    // A special date confirmed on the 15th keeps its date on the 16th.
    QVERIFY(desk.changeDate(u"Day_2"_s));
    clickOption(desk.option(u"DateSpecial"_s));
    desk.ts.clock.set(QDateTime(QDate(2001, 3, 16), QTime(0, 0, 5)));
    scan(desk.scanBox(), kItemC);
    QCOMPARE(desk.option(u"DateSpecial"_s)->text(), u"Special (17 Mar 2001)"_s);
    QCOMPARE(desk.ts.logLines().constLast(),
             desk.record(kItemC, u"03/17/2001"_s, kDeskPatron, u"D20010316000005001R"_s));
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
             QStringList{desk.record(kItemA, recordDate, kDeskPatron, u"D20261213100000001R"_s)});
}

// A screen reader hears each due-date option's date in full, counted from today, and the
// special option's date.
void TestCheckout::optionsTellTheirDates()
{
    QLocale::setDefault(QLocale(u"en_US"_s));
    Desk desk;
    desk.ts.clock.set(QDateTime(QDate(2026, 12, 13), QTime(10, 0)));
    desk.open();
    QCOMPARE(desk.option(u"DateDue_1"_s)->accessibleDescription(),
             u"Items scanned now are due on Sunday, December 20, 2026."_s);
    QCOMPARE(desk.option(u"DateDue_4"_s)->accessibleDescription(),
             u"Items scanned now are due on Tuesday, January 12, 2027."_s);
    QCOMPARE(desk.option(u"DateSpecial"_s)->accessibleDescription(),
             u"Items scanned now are due on %1."_s.arg(
                 QLocale().toString(desk.ts.station.specialDate(), QLocale::LongFormat)));
}

QTEST_MAIN(TestCheckout)
#include "tst_checkout.moc"
