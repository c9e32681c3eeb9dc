#include "common/MessageScript.h"
#include "common/TestStation.h"
#include "gui/screens/Checkin.h"
#include "gui/screens/CheckinDateChooser.h"
#include "support/MessageBoxes.h"
#include "support/Receipts.h"
#include "support/ScanningScreens.h"
#include "support/WindowDriving.h"

#include <QLocale>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace WindowTesting;

// What the check-in screen alone does; what it shares with the other scanning screens is in
// tst_scanningscreens.
class TestCheckin : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void changeDateSetsLabelUntilDone();
    void dateFollowsTheCalendarDay();
    void recordDatesUnderOtherLocales_data();
    void recordDatesUnderOtherLocales();
};

void TestCheckin::cleanup()
{
    QLocale::setDefault(QLocale::c());
}

void TestCheckin::changeDateSetsLabelUntilDone()
{
    ScanningDesk desk(scanningScreen("check-in"));
    desk.ts.station.settings().setText(StationSettings::Key::ImmediatePrint, u"0"_s);
    desk.setReceipts(true);
    desk.open();
    scan(desk.scanBox(), kItemA);

    QVERIFY(desk.changeDate(u"Day_2"_s));
    QCOMPARE(desk.dateLabel()->text(), u"12 Mar 2001"_s);
    QCOMPARE(desk.window->focusWidget(), desk.scanBox());

    // The same barcode under another date is still a repeat.
    desk.script.answerYes();
    scan(desk.scanBox(), kItemA);
    scan(desk.scanBox(), kItemB);
    QCOMPARE(boxesAsked(desk.script), QStringList{desk.duplicateBox()});
    QCOMPARE(desk.ts.logLines(), QStringList({desk.record(kItemA, u"03/14/2001"_s),
                                              desk.record(kItemA, u"03/12/2001"_s),
                                              desk.record(kItemB, u"03/12/2001"_s)}));
    QCOMPARE(listLines(desk.list()),
             QStringList({kItemA + u" - 14 Mar 2001"_s, kItemA + u" - 12 Mar 2001"_s,
                          kItemB + u" - 12 Mar 2001"_s}));

    // Past midnight, Done puts the label back on the new day and closes the receipt.
    desk.ts.clock.set(QDateTime(QDate(2001, 3, 15), QTime(0, 0, 5)));
    QSignalSpy toMenu(desk.window, &ScreenWindow::returnedToMenu);
    QTest::mouseClick(desk.button(u"Done"_s), Qt::LeftButton);
    QCOMPARE(toMenu.size(), 1);
    QVERIFY(desk.window->isHidden());
    QCOMPARE(desk.dateLabel()->text(), u"15 Mar 2001"_s);
    QCOMPARE(printed(desk.ts.printer),
             receiptDocuments(false, desk.receiptHeader(),
                              checkinItemLines(kItemA, u"14 Mar 2001"_s) +
                                  checkinItemLines(kItemA, u"12 Mar 2001"_s) +
                                  checkinItemLines(kItemB, u"12 Mar 2001"_s)));

    // Opened again, the list is empty: the same barcode is no repeat.
    desk.window->open();
    QCOMPARE(desk.list()->count(), 0);
    scan(desk.scanBox(), kItemA);
    QCOMPARE(desk.script.asked.size(), 1);
    QCOMPARE(desk.ts.logLines().constLast(),
             desk.record(kItemA, u"03/15/2001"_s, u"D20010315000005001R"_s));
}

void TestCheckin::dateFollowsTheCalendarDay()
{
    ScanningDesk desk(scanningScreen("check-in"));
    desk.ts.clock.set(QDateTime(QDate(2001, 3, 14), QTime(23, 59, 50)));
    desk.open();
    scan(desk.scanBox(), kItemA);

    // Past midnight on the open screen: the next check-in is the new day's, label and record.
    desk.ts.clock.set(QDateTime(QDate(2001, 3, 15), QTime(0, 0, 10)));
    scan(desk.scanBox(), kItemB);
    QCOMPARE(desk.dateLabel()->text(), u"15 Mar 2001"_s);
    QCOMPARE(desk.ts.logLines(),
             QStringList({desk.record(kItemA, u"03/14/2001"_s, u"D20010314235950001R"_s),
                          desk.record(kItemB, u"03/15/2001"_s, u"D20010315000010001R"_s)}));
    QCOMPARE(listLines(desk.list()),
             QStringList({kItemA + u" - 14 Mar 2001"_s, kItemB + u" - 15 Mar 2001"_s}));

    // Hidden by Done, opened again days later: today's date at once.
    QTest::mouseClick(desk.button(u"Done"_s), Qt::LeftButton);
    desk.ts.clock.set(QDateTime(QDate(2001, 3, 17), QTime(23, 0)));
    desk.window->open();
    QCOMPARE(desk.dateLabel()->text(), u"17 Mar 2001"_s);

    // A back-dated check-in keeps the date picked, past midnight too.
    QVERIFY(desk.changeDate(u"Day_2"_s));
    QCOMPARE(desk.dateLabel()->text(), u"15 Mar 2001"_s);
    desk.ts.clock.set(QDateTime(QDate(2001, 3, 18), QTime(0, 0, 5)));
    scan(desk.scanBox(), kItemA);
    QCOMPARE(desk.dateLabel()->text(), u"15 Mar 2001"_s);
    QCOMPARE(desk.ts.logLines().constLast(),
             desk.record(kItemA, u"03/15/2001"_s, u"D20010318000005001R"_s));

    // "Today" picked is today's date, and follows the day again.
    QVERIFY(desk.changeDate(u"Day_0"_s));
    QCOMPARE(desk.dateLabel()->text(), u"18 Mar 2001"_s);
    desk.ts.clock.set(QDateTime(QDate(2001, 3, 19), QTime(0, 0, 1)));
    scan(desk.scanBox(), kItemB);
    QCOMPARE(desk.dateLabel()->text(), u"19 Mar 2001"_s);
    QCOMPARE(desk.ts.logLines().constLast(),
             desk.record(kItemB, u"03/19/2001"_s, u"D20010319000001001R"_s));
}

void TestCheckin::recordDatesUnderOtherLocales_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("recordDate");
    // The locale the station was set up under, which decided its order; the run's own when
    // empty.
    QTest::addColumn<QString>("setUpUnder");

    // Adlam digits (U+1E950 to U+1E959) for the ASCII digits of a text.
    const auto adlam = [](const QString& ascii) {
        QString text;
        for (const QChar c : ascii) {
            if (c.isDigit()) {
                const char32_t digit = U'\U0001E950' + static_cast<char32_t>(c.unicode() - u'0');
                text += QString::fromUcs4(&digit, 1);
            } else {
                text += c;
            }
        }
        return text;
    };

    // Every station keeps one order, month first here but for es_ES, whatever the day's own
    // text looks like.
    const QDate december13(2026, 12, 13);
    QTest::newRow("en_GB 13 December")
        << u"en_GB"_s << december13 << u"13/12/2026"_s << u"12/13/2026"_s << QString();
    QTest::newRow("en_GB 11 October")
        << u"en_GB"_s << QDate(2026, 10, 11) << u"11/10/2026"_s << u"10/11/2026"_s << QString();
    QTest::newRow("de_DE 13 December")
        << u"de_DE"_s << december13 << u"13.12.2026"_s << u"12/13/2026"_s << QString();
    QTest::newRow("sv_SE 20 March")
        << u"sv_SE"_s << QDate(2023, 3, 20) << u"2023-03-20"_s << u"03/20/2023"_s << QString();
    QTest::newRow("ja_JP 20 June")
        << u"ja_JP"_s << QDate(2026, 6, 20) << u"2026/06/20"_s << u"06/20/2026"_s << QString();
    QTest::newRow("sk_SK 13 December")
        << u"sk_SK"_s << december13 << u"13. 12. 2026"_s << u"12/13/2026"_s << QString();
    QTest::newRow("es_ES 13 December")
        << u"es_ES"_s << december13 << u"13/12/2026"_s << u"13/12/2026"_s << QString();
    QTest::newRow("es_ES 4 July") << u"es_ES"_s << QDate(2026, 7, 4) << u"4/7/2026"_s
                                  << u"04/07/2026"_s << QString();
    // A short date that cannot be read back as a date: the record still has its date.
    QTest::newRow("ff_Adlm_GN 13 December")
        << u"ff_Adlm_GN"_s << december13 << adlam(u"13-12-2026"_s) << u"12/13/2026"_s << QString();
    // Another operator account of the same station, in another language: the station's order.
    QTest::newRow("en_US run of a station set up under es_ES")
        << u"en_US"_s << QDate(2027, 1, 5) << u"1/5/2027"_s << u"05/01/2027"_s << u"es_ES"_s;
    QTest::newRow("es_ES run of a station set up under en_US")
        << u"es_ES"_s << QDate(2027, 1, 5) << u"5/1/2027"_s << u"01/05/2027"_s << u"en_US"_s;
}

void TestCheckin::recordDatesUnderOtherLocales()
{
    QFETCH(QString, locale);
    QFETCH(QDate, today);
    QFETCH(QString, label);
    QFETCH(QString, recordDate);
    QFETCH(QString, setUpUnder);

    QLocale::setDefault(QLocale(setUpUnder.isEmpty() ? locale : setUpUnder));
    ScanningDesk desk(scanningScreen("check-in"));
    QLocale::setDefault(QLocale(locale));
    desk.ts.clock.set(QDateTime(today, QTime(10, 0)));
    desk.open();
    QCOMPARE(desk.dateLabel()->text(), label);
    scan(desk.scanBox(), kItemA);
    QCOMPARE(listLines(desk.list()), QStringList{kItemA + u" - "_s + label});
    const QString stamp = u"D"_s + today.toString(u"yyyyMMdd"_s) + u"100000001R"_s;
    QCOMPARE(desk.ts.logLines(), QStringList{desk.record(kItemA, recordDate, stamp)});
}

QTEST_MAIN(TestCheckin)
#include "tst_checkin.moc"
