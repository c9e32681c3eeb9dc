#include "common/LockHolder.h"
#include "common/MessageScript.h"
#include "common/TestStation.h"
#include "gui/screens/Checkin.h"
#include "gui/screens/CheckinDateChooser.h"
#include "support/MessageBoxes.h"
#include "support/Receipts.h"
#include "support/WindowDriving.h"
#include "ui_Checkin.h"
#include "ui_CheckinDateChooser.h"

#include <QLocale>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace WindowTesting;
using MessageBox::Answer;

namespace {

const QString kItemA = u"30000123456786"_s;
const QString kItemB = u"30000123456794"_s;

const QString kDuplicate =
    u"You have already checked in that item during this session.  Check it in again?"_s;
// The check-in receipt's title line, centred on the receipt.
const QString kTitleLine = u"        Checkin/Discharge Receipt"_s;
// The header for the library "ORMIK LIBRARY|" at 14:05:33 on 14 March 2001.
const QStringList kHeader = receiptHeader(kTitleLine);

QString duplicateBox()
{
    return yesNoBox(kDuplicate, u"exclamation"_s);
}

// The body lines of one check-in, each taking CR LF when printing immediately.
QList<BodyLine> itemLines(const QString& item, const QString& date)
{
    return {{u"Copy barcode: "_s + item, true}, {u"Checkin Date: "_s + date, true}, {u" "_s, true}};
}

// A check-in station: settings may be changed before the window is built with load().
struct Desk {
    Desk() = default;
    ~Desk() { delete window.data(); }

    Checkin* load()
    {
        window = new Checkin(ts.station, receipt, chooser, cSpecialDate);
        ui = window->ui();
        return window;
    }
    Checkin* open()
    {
        load()->open();
        return window;
    }
    // Changes the check-in date with the chooser; true when the chooser was answered.
    bool changeDate(const QString& option)
    {
        WhileModal dialog(
            [option](QWidget* shown) { chooseDate<CheckinDateChooser>(shown, option); });
        QTest::mouseClick(ui->Change, Qt::LeftButton);
        return dialog.ran && !dialog.timedOut;
    }
    static QString record(const QString& item, const QString& date,
                          const QString& stamp = u"D20010314140533001R"_s)
    {
        return stamp + u" ^S01EVFFBRENLOWICK^FcNONE^FEMAIN^NQ"_s + item + u"^CO"_s + date +
               u"^OM^^O"_s;
    }

    TestStation ts;
    MessageScript script;
    bool receipt = false;
    QDate cSpecialDate;
    DialogSlot<CheckinDateChooser> chooser{
        [this] { return new CheckinDateChooser(ts.clock, cSpecialDate); }};
    QPointer<Checkin> window;
    Ui::Checkin* ui = nullptr;
};

} // namespace

class TestCheckin : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void recordsOfASession();
    void itemBarcode_data();
    void itemBarcode();
    void duplicateItem_data();
    void duplicateItem();
    void logInUse();
    void recordStampedWhenWritten();
    void receipts_data();
    void receipts();
    void doneWithEmptyListPrintsNothing_data();
    void doneWithEmptyListPrintsNothing();
    void printerFailureAfterTheRecord();
    void focusAfterEachStep();
    void listHandsFocusBack();
    void changeDateSetsLabelUntilDone();
    void dateFollowsTheCalendarDay();
    void recordDatesUnderOtherLocales_data();
    void recordDatesUnderOtherLocales();
    void closeBoxRunsDone();
};

void TestCheckin::cleanup()
{
    QLocale::setDefault(QLocale::c());
}

void TestCheckin::recordsOfASession()
{
    Desk desk;
    StationSettings& s = desk.ts.station.settings();
    s.setText(StationSettings::Key::StationNumber, u"7"_s);
    s.setText(StationSettings::Key::StationUser, u"DESK2"_s);
    QSignalSpy toMenu(desk.open(), &ScreenWindow::returnedToMenu);
    // A library chosen after the window was loaded is not this window's.
    desk.ts.station.Library = u"WEST"_s;
    QCOMPARE(desk.ui->CheckinDate->text(), u"14 Mar 2001"_s);
    scan(desk.ui->CopyEnter, kItemA);
    desk.ts.clock.set(QDateTime(QDate(2001, 3, 14), QTime(14, 6, 10)));
    scan(desk.ui->CopyEnter, kItemB);

    QCOMPARE(desk.ts.logBytes(),
             "D20010314140533007R ^S01EVFFDESK2^FcNONE^FEMAIN^NQ30000123456786^CO03/14/2001"
             "^OM^^O\r\n"
             "D20010314140610007R ^S01EVFFDESK2^FcNONE^FEMAIN^NQ30000123456794^CO03/14/2001"
             "^OM^^O\r\n");
    QCOMPARE(listLines(desk.ui->CopyDisp),
             QStringList({kItemA + u" - 14 Mar 2001"_s, kItemB + u" - 14 Mar 2001"_s}));
    QCOMPARE(desk.ui->CopyEnter->text(), QString());
    QVERIFY(desk.script.asked.isEmpty());
    // Enter in the scan box pressed no button.
    QVERIFY(desk.window->isVisible());
    QCOMPARE(toMenu.size(), 0);
}

void TestCheckin::itemBarcode_data()
{
    QTest::addColumn<QString>("checkDigits");
    QTest::addColumn<QString>("barcode");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("valid") << u"1"_s << kItemA << true;
    QTest::newRow("blank inside, valid") << u"1"_s << u"3 000012345671"_s << true;
    QTest::newRow("wrong check digit") << u"1"_s << u"30000123456787"_s << false;
    QTest::newRow("patron barcode") << u"1"_s << u"20000987654320"_s << false;
    QTest::newRow("empty, checks on") << u"1"_s << QString() << false;
    // Nothing, or only blanks, never becomes a record: answered as with checks on.
    QTest::newRow("empty, checks off") << u"0"_s << QString() << false;
    QTest::newRow("blanks, checks off") << u"0"_s << u"   "_s << false;
    QTest::newRow("any text, checks off") << u"0"_s << u"book 7"_s << true;
    QTest::newRow("caret, checks off") << u"0"_s << u"30^00"_s << false;
    QTest::newRow("omega, checks off") << u"0"_s << u"30Ω00"_s << false;
    QTest::newRow("C1 control, checks off") << u"0"_s << u"\u008530"_s << false;
}

void TestCheckin::itemBarcode()
{
    QFETCH(QString, checkDigits);
    QFETCH(QString, barcode);
    QFETCH(bool, accepted);

    Desk desk;
    desk.ts.station.settings().setText(StationSettings::Key::UseCheckDigits, checkDigits);
    desk.receipt = true;
    desk.open();
    if (!accepted) {
        desk.script.answerOk();
    }
    scan(desk.ui->CopyEnter, barcode);

    QCOMPARE(desk.ui->CopyEnter->text(), QString());
    QCOMPARE(desk.window->focusWidget(), desk.ui->CopyEnter);
    if (accepted) {
        QVERIFY(desk.script.asked.isEmpty());
        QCOMPARE(desk.ts.logLines(), QStringList{Desk::record(barcode, u"03/14/2001"_s)});
        QCOMPARE(listLines(desk.ui->CopyDisp), QStringList{barcode + u" - 14 Mar 2001"_s});
        QCOMPARE(desk.ts.printer.documents.size(), 4); // the header and three item lines
    } else {
        QCOMPARE(boxesAsked(desk.script), QStringList{okBox(barcode + u" is not a valid barcode."_s)});
        QVERIFY(!QFile::exists(desk.ts.logPath()));
        QCOMPARE(desk.ui->CopyDisp->count(), 0);
        // A refused barcode opens no receipt.
        QVERIFY(desk.ts.printer.documents.isEmpty());
    }
}

void TestCheckin::duplicateItem_data()
{
    QTest::addColumn<QString>("checkDigits");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<int>("written");

    QTest::newRow("Yes checks it in again") << u"1"_s << kItemA << kItemA << QList{Answer::Yes} << 2;
    QTest::newRow("No discards the scan") << u"1"_s << kItemA << kItemA << QList{Answer::No} << 1;
    QTest::newRow("letter case makes another item")
        << u"0"_s << u"book a"_s << u"BOOK A"_s << QList<Answer>() << 2;
    // (An empty barcode is no longer logged at all: it cannot be repeated.)
    QTest::newRow("barcode with blanks around it twice")
        << u"0"_s << u" book 7 "_s << u" book 7 "_s << QList{Answer::Yes} << 2;
}

void TestCheckin::duplicateItem()
{
    QFETCH(QString, checkDigits);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QList<Answer>, answers);
    QFETCH(int, written);

    Desk desk;
    desk.ts.station.settings().setText(StationSettings::Key::UseCheckDigits, checkDigits);
    desk.open();
    scan(desk.ui->CopyEnter, first);
    for (Answer answer : answers) {
        desk.script.answer(answer);
    }
    scan(desk.ui->CopyEnter, second);

    QStringList expectedBoxes;
    if (!answers.isEmpty()) {
        expectedBoxes.append(duplicateBox());
    }
    QCOMPARE(boxesAsked(desk.script), expectedBoxes);
    QCOMPARE(desk.ts.logLines().size(), written);
    QCOMPARE(desk.ui->CopyDisp->count(), written);
    QCOMPARE(desk.ui->CopyEnter->text(), QString());
    QCOMPARE(desk.window->focusWidget(), desk.ui->CopyEnter);
}

void TestCheckin::logInUse()
{
    Desk desk;
    desk.receipt = true;
    desk.open();
    LockHolder otherStation(desk.ts.logPath());
    QVERIFY(otherStation.holding());

    desk.script.answerOk();
    scan(desk.ui->CopyEnter, kItemA);
    QCOMPARE(desk.ts.clock.waits, 5);
    QCOMPARE(boxesAsked(desk.script), QStringList{inUseBox()});
    QCOMPARE(desk.ts.logBytes(), QByteArray());
    QCOMPARE(desk.ui->CopyEnter->text(), kItemA);
    QCOMPARE(desk.ui->CopyDisp->count(), 0);
    QCOMPARE(desk.window->focusWidget(), desk.ui->CopyEnter);
    // The header went out before the write was tried.
    QCOMPARE(printed(desk.ts.printer), QStringList{documentLine(kHeader)});

    otherStation.release();
    QTest::keyClick(desk.ui->CopyEnter, Qt::Key_Return);
    QCOMPARE(desk.script.asked.size(), 1);
    QCOMPARE(desk.ts.logLines(),
             QStringList{Desk::record(kItemA, u"03/14/2001"_s, u"D20010314140538001R"_s)});
    QCOMPARE(listLines(desk.ui->CopyDisp), QStringList{kItemA + u" - 14 Mar 2001"_s});
    QCOMPARE(desk.ui->CopyEnter->text(), QString());

    // The list was still empty at the retry, so the header is printed a second time.
    QStringList expected = {
        documentLine(kHeader),
        documentLine(receiptHeader(kTitleLine, u"       DATE: 14 Mar 2001 14:05:38"_s)),
    };
    expected += bodyDocuments(itemLines(kItemA, u"14 Mar 2001"_s));
    QCOMPARE(printed(desk.ts.printer), expected);
}

void TestCheckin::recordStampedWhenWritten()
{
    Desk desk;
    desk.open();
    LockHolder otherStation(desk.ts.logPath());
    QVERIFY(otherStation.holding());
    // The other station lets go during the second wait; the third attempt writes.
    releaseDuringWait(desk.ts.clock, otherStation, 2);
    scan(desk.ui->CopyEnter, kItemA);
    QVERIFY(desk.script.asked.isEmpty());
    QCOMPARE(desk.ts.logLines(), QStringList{Desk::record(kItemA, u"03/14/2001"_s, u"D20010314140535001R"_s)});
}

void TestCheckin::receipts_data()
{
    QTest::addColumn<QString>("immediatePrint");
    QTest::newRow("immediate") << u"1"_s;
    QTest::newRow("batch") << u"0"_s;
}

void TestCheckin::receipts()
{
    QFETCH(QString, immediatePrint);
    const bool immediate = immediatePrint == u"1"_s;

    Desk desk;
    desk.ts.station.settings().setText(StationSettings::Key::ImmediatePrint, immediatePrint);
    desk.receipt = true;
    desk.open();
    scan(desk.ui->CopyEnter, kItemA);
    scan(desk.ui->CopyEnter, kItemB);
    QTest::mouseClick(desk.ui->Done, Qt::LeftButton);
    // Each opening starts a receipt of its own at its first check-in.
    desk.window->open();
    scan(desk.ui->CopyEnter, kItemA);
    QTest::mouseClick(desk.ui->Done, Qt::LeftButton);

    // No total line before the footer.
    const QList<BodyLine> first =
        itemLines(kItemA, u"14 Mar 2001"_s) + itemLines(kItemB, u"14 Mar 2001"_s);
    const QList<BodyLine> second = itemLines(kItemA, u"14 Mar 2001"_s);
    QCOMPARE(printed(desk.ts.printer), receiptDocuments(immediate, kHeader, first) +
                                           receiptDocuments(immediate, kHeader, second));
}

void TestCheckin::doneWithEmptyListPrintsNothing_data()
{
    receipts_data();
}

void TestCheckin::doneWithEmptyListPrintsNothing()
{
    QFETCH(QString, immediatePrint);

    Desk desk;
    desk.ts.station.settings().setText(StationSettings::Key::ImmediatePrint, immediatePrint);
    desk.receipt = true;
    desk.open();
    QTest::mouseClick(desk.ui->Done, Qt::LeftButton);
    flush(desk.ts.printer);
    QCOMPARE(printed(desk.ts.printer), QStringList{QString()});
}

void TestCheckin::printerFailureAfterTheRecord()
{
    Desk desk;
    desk.receipt = true;
    desk.open();
    scan(desk.ui->CopyEnter, kItemA);
    desk.ts.printer.failWith = u"out of paper"_s;

    desk.script.onAsked = [&desk](const MessageBox::Request&) {
        // The operator is told after the record was written.
        QCOMPARE(desk.ts.logLines().size(), 2);
    };
    desk.script.answerOk();
    scan(desk.ui->CopyEnter, kItemB);

    QCOMPARE(desk.script.asked.size(), 1);
    QVERIFY(desk.script.asked.constFirst().text.contains(u"out of paper"_s));
    QCOMPARE(desk.ts.logLines().size(), 2);
    QCOMPARE(listLines(desk.ui->CopyDisp),
             QStringList({kItemA + u" - 14 Mar 2001"_s, kItemB + u" - 14 Mar 2001"_s}));
    QCOMPARE(desk.ui->CopyEnter->text(), QString());
    QCOMPARE(desk.window->focusWidget(), desk.ui->CopyEnter);
}

void TestCheckin::focusAfterEachStep()
{
    Desk desk;
    desk.open();
    QVERIFY(QTest::qWaitForWindowActive(desk.window));
    Ui::Checkin* ui = desk.ui;
    QCOMPARE(desk.window->focusWidget(), ui->CopyEnter);

    desk.script.answerOk().answerNo();
    scan(ui->CopyEnter, u"3"_s);
    QCOMPARE(desk.window->focusWidget(), ui->CopyEnter);
    scan(ui->CopyEnter, kItemA);
    QCOMPARE(desk.window->focusWidget(), ui->CopyEnter);
    scan(ui->CopyEnter, kItemA); // the repeat refused
    QCOMPARE(desk.window->focusWidget(), ui->CopyEnter);
    QVERIFY(desk.changeDate(u"Day_1"_s));
    QCOMPARE(desk.window->focusWidget(), ui->CopyEnter);
    QCOMPARE(desk.script.asked.size(), 2);
}

void TestCheckin::listHandsFocusBack()
{
    Desk desk;
    desk.open();
    QVERIFY(QTest::qWaitForWindowActive(desk.window));

    scan(desk.ui->CopyEnter, kItemA);
    desk.ui->CopyDisp->setFocus();
    QCOMPARE(desk.window->focusWidget(), desk.ui->CopyEnter);
    QTest::mouseClick(desk.ui->CopyDisp->viewport(), Qt::LeftButton);
    QCOMPARE(desk.window->focusWidget(), desk.ui->CopyEnter);
    QVERIFY(desk.ui->CopyDisp->selectedItems().isEmpty());
}

void TestCheckin::changeDateSetsLabelUntilDone()
{
    Desk desk;
    desk.ts.station.settings().setText(StationSettings::Key::ImmediatePrint, u"0"_s);
    desk.receipt = true;
    desk.open();
    scan(desk.ui->CopyEnter, kItemA);

    QVERIFY(desk.changeDate(u"Day_2"_s));
    QCOMPARE(desk.ui->CheckinDate->text(), u"12 Mar 2001"_s);
    QCOMPARE(desk.window->focusWidget(), desk.ui->CopyEnter);

    // The same barcode under another date is still a repeat.
    desk.script.answerYes();
    scan(desk.ui->CopyEnter, kItemA);
    scan(desk.ui->CopyEnter, kItemB);
    QCOMPARE(boxesAsked(desk.script), QStringList{duplicateBox()});
    QCOMPARE(desk.ts.logLines(), QStringList({Desk::record(kItemA, u"03/14/2001"_s),
                                              Desk::record(kItemA, u"03/12/2001"_s),
                                              Desk::record(kItemB, u"03/12/2001"_s)}));
    QCOMPARE(listLines(desk.ui->CopyDisp),
             QStringList({kItemA + u" - 14 Mar 2001"_s, kItemA + u" - 12 Mar 2001"_s,
                          kItemB + u" - 12 Mar 2001"_s}));

    // Past midnight, Done puts the label back on the new day and closes the receipt.
    desk.ts.clock.set(QDateTime(QDate(2001, 3, 15), QTime(0, 0, 5)));
    QSignalSpy toMenu(desk.window, &ScreenWindow::returnedToMenu);
    QTest::mouseClick(desk.ui->Done, Qt::LeftButton);
    QCOMPARE(toMenu.size(), 1);
    QVERIFY(desk.window->isHidden());
    QCOMPARE(desk.ui->CheckinDate->text(), u"15 Mar 2001"_s);
    QCOMPARE(printed(desk.ts.printer),
             receiptDocuments(false, kHeader,
                              itemLines(kItemA, u"14 Mar 2001"_s) +
                                  itemLines(kItemA, u"12 Mar 2001"_s) +
                                  itemLines(kItemB, u"12 Mar 2001"_s)));

    // Opened again, the list is empty: the same barcode is no repeat.
    desk.window->open();
    QCOMPARE(desk.ui->CopyDisp->count(), 0);
    scan(desk.ui->CopyEnter, kItemA);
    QCOMPARE(desk.script.asked.size(), 1);
    QCOMPARE(desk.ts.logLines().constLast(),
             Desk::record(kItemA, u"03/15/2001"_s, u"D20010315000005001R"_s));
}

void TestCheckin::dateFollowsTheCalendarDay()
{
    Desk desk;
    desk.ts.clock.set(QDateTime(QDate(2001, 3, 14), QTime(23, 59, 50)));
    desk.open();
    scan(desk.ui->CopyEnter, kItemA);

    // Past midnight on the open screen: the next check-in is the new day's, label and record.
    desk.ts.clock.set(QDateTime(QDate(2001, 3, 15), QTime(0, 0, 10)));
    scan(desk.ui->CopyEnter, kItemB);
    QCOMPARE(desk.ui->CheckinDate->text(), u"15 Mar 2001"_s);
    QCOMPARE(desk.ts.logLines(),
             QStringList({Desk::record(kItemA, u"03/14/2001"_s, u"D20010314235950001R"_s),
                          Desk::record(kItemB, u"03/15/2001"_s, u"D20010315000010001R"_s)}));
    QCOMPARE(listLines(desk.ui->CopyDisp),
             QStringList({kItemA + u" - 14 Mar 2001"_s, kItemB + u" - 15 Mar 2001"_s}));

    // Hidden by Done, opened again days later: today's date at once.
    QTest::mouseClick(desk.ui->Done, Qt::LeftButton);
    desk.ts.clock.set(QDateTime(QDate(2001, 3, 17), QTime(23, 0)));
    desk.window->open();
    QCOMPARE(desk.ui->CheckinDate->text(), u"17 Mar 2001"_s);

    // A back-dated check-in keeps the date picked, past midnight too.
    QVERIFY(desk.changeDate(u"Day_2"_s));
    QCOMPARE(desk.ui->CheckinDate->text(), u"15 Mar 2001"_s);
    desk.ts.clock.set(QDateTime(QDate(2001, 3, 18), QTime(0, 0, 5)));
    scan(desk.ui->CopyEnter, kItemA);
    QCOMPARE(desk.ui->CheckinDate->text(), u"15 Mar 2001"_s);
    QCOMPARE(desk.ts.logLines().constLast(),
             Desk::record(kItemA, u"03/15/2001"_s, u"D20010318000005001R"_s));

    // "Today" picked is today's date, and follows the day again.
    QVERIFY(desk.changeDate(u"Day_0"_s));
    QCOMPARE(desk.ui->CheckinDate->text(), u"18 Mar 2001"_s);
    desk.ts.clock.set(QDateTime(QDate(2001, 3, 19), QTime(0, 0, 1)));
    scan(desk.ui->CopyEnter, kItemB);
    QCOMPARE(desk.ui->CheckinDate->text(), u"19 Mar 2001"_s);
    QCOMPARE(desk.ts.logLines().constLast(),
             Desk::record(kItemB, u"03/19/2001"_s, u"D20010319000001001R"_s));
}

void TestCheckin::recordDatesUnderOtherLocales_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("recordDate");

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
    QTest::newRow("en_GB 13 December") << u"en_GB"_s << december13 << u"13/12/2026"_s
                                       << u"12/13/2026"_s;
    QTest::newRow("en_GB 11 October") << u"en_GB"_s << QDate(2026, 10, 11) << u"11/10/2026"_s
                                      << u"10/11/2026"_s;
    QTest::newRow("de_DE 13 December") << u"de_DE"_s << december13 << u"13.12.2026"_s
                                       << u"12/13/2026"_s;
    QTest::newRow("sv_SE 20 March") << u"sv_SE"_s << QDate(2023, 3, 20) << u"2023-03-20"_s
                                    << u"03/20/2023"_s;
    QTest::newRow("ja_JP 20 June") << u"ja_JP"_s << QDate(2026, 6, 20) << u"2026/06/20"_s
                                   << u"06/20/2026"_s;
    QTest::newRow("sk_SK 13 December") << u"sk_SK"_s << december13 << u"13. 12. 2026"_s
                                       << u"12/13/2026"_s;
    QTest::newRow("es_ES 13 December") << u"es_ES"_s << december13 << u"13/12/2026"_s
                                       << u"13/12/2026"_s;
    QTest::newRow("es_ES 4 July") << u"es_ES"_s << QDate(2026, 7, 4) << u"4/7/2026"_s
                                  << u"04/07/2026"_s;
    // A short date that cannot be read back as a date: the record still has its date.
    QTest::newRow("ff_Adlm_GN 13 December") << u"ff_Adlm_GN"_s << december13 << adlam(u"13-12-2026"_s)
                                       << u"12/13/2026"_s;
}

void TestCheckin::recordDatesUnderOtherLocales()
{
    QFETCH(QString, locale);
    QFETCH(QDate, today);
    QFETCH(QString, label);
    QFETCH(QString, recordDate);

    QLocale::setDefault(QLocale(locale));
    Desk desk;
    desk.ts.clock.set(QDateTime(today, QTime(10, 0)));
    desk.open();
    QCOMPARE(desk.ui->CheckinDate->text(), label);
    scan(desk.ui->CopyEnter, kItemA);
    QCOMPARE(listLines(desk.ui->CopyDisp), QStringList{kItemA + u" - "_s + label});
    const QString stamp = u"D"_s + today.toString(u"yyyyMMdd"_s) + u"100000001R"_s;
    QCOMPARE(desk.ts.logLines(), QStringList{Desk::record(kItemA, recordDate, stamp)});
}

void TestCheckin::closeBoxRunsDone()
{
    Desk desk;
    desk.ts.station.settings().setText(StationSettings::Key::ImmediatePrint, u"0"_s);
    desk.receipt = true;
    QSignalSpy toMenu(desk.open(), &ScreenWindow::returnedToMenu);
    scan(desk.ui->CopyEnter, kItemA);
    QVERIFY(desk.changeDate(u"Week_1"_s));
    QCOMPARE(desk.ui->CheckinDate->text(), u"7 Mar 2001"_s);

    QVERIFY(desk.window->close());
    QCOMPARE(toMenu.size(), 1);
    QCOMPARE(printed(desk.ts.printer),
             receiptDocuments(false, kHeader, itemLines(kItemA, u"14 Mar 2001"_s)));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(desk.window.isNull());

    // The next window built loads afresh: today's date and the library chosen now.
    desk.ts.clock.set(QDateTime(QDate(2001, 3, 15), QTime(9, 0)));
    desk.ts.station.Library = u"WEST"_s;
    desk.open();
    QCOMPARE(desk.window->library(), u"WEST"_s);
    QCOMPARE(desk.ui->CheckinDate->text(), u"15 Mar 2001"_s);
    QCOMPARE(desk.ui->CopyDisp->count(), 0);
    QCOMPARE(desk.window->focusWidget(), desk.ui->CopyEnter);
}

QTEST_MAIN(TestCheckin)
#include "tst_checkin.moc"
