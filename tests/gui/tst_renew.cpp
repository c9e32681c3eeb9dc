#include "common/LockHolder.h"
#include "common/MessageScript.h"
#include "common/TestStation.h"
#include "gui/screens/Checkout.h"
#include "gui/screens/DateChooser.h"
#include "gui/screens/Renew.h"
#include "support/MessageBoxes.h"
#include "support/Receipts.h"
#include "support/WindowDriving.h"
#include "ui_Checkout.h"
#include "ui_DateChooser.h"
#include "ui_Renew.h"

#include <QApplication>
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
    u"You have already renewed that item during this session.  Renew it again?"_s;
// The renewal receipt's title line, centred on the receipt.
const QString kTitleLine = u"             Renewal Receipt"_s;
// The header for the library "ORMIK LIBRARY|" at 14:05:33 on 14 March 2001.
const QStringList kHeader = receiptHeader(kTitleLine);

QString duplicateBox()
{
    return yesNoBox(kDuplicate, u"exclamation"_s);
}

// A renew station: settings may be changed before the window is built with load().
struct Desk {
    Desk() = default;
    ~Desk() { delete window.data(); }

    Renew* load()
    {
        window = new Renew(ts.station, receipt, chooser);
        ui = window->ui();
        return window;
    }
    Renew* open()
    {
        load()->open();
        return window;
    }
    static QString record(const QString& item, const QString& due,
                          const QString& stamp = u"D20010314140533001R"_s)
    {
        return stamp + u" ^S01RVFFBRENLOWICK^FcNONE^FEMAIN^NQ"_s + item + u"^CF"_s + due +
               u"^OM^^O"_s;
    }

    TestStation ts;
    MessageScript script;
    bool receipt = false;
    DialogSlot<DateChooser> chooser{[this] { return new DateChooser(ts.station); }};
    QPointer<Renew> window;
    Ui::Renew* ui = nullptr;
};

} // namespace

class TestRenew : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void recordsOfASession();
    void itemBarcode_data();
    void itemBarcode();
    void duplicateItem_data();
    void duplicateItem();
    void logInUse();
    void failedFirstRenewalLeavesNoHalfReceipt();
    void reopenedScreenFocusesScanBox();
    void recordStampedWhenWritten();
    void receipts_data();
    void receipts();
    void doneWithEmptyListPrintsNothing_data();
    void doneWithEmptyListPrintsNothing();
    void printerFailureAfterTheRecord();
    void focusAfterEachStep();
    void listHandsFocusBack();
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
    void closeBoxRunsDone();
};

void TestRenew::recordsOfASession()
{
    Desk desk;
    StationSettings& s = desk.ts.station.settings();
    s.setText(StationSettings::Key::StationNumber, u"7"_s);
    s.setText(StationSettings::Key::StationUser, u"DESK2"_s);
    s.setText(StationSettings::Key::RenewDate, u"3"_s);
    QSignalSpy toMenu(desk.open(), &ScreenWindow::returnedToMenu);
    // A library chosen after the window was loaded is not this window's.
    desk.ts.station.Library = u"WEST"_s;
    scan(desk.ui->CopyEnter, kItemA);

    // The second renewal is due in one week and written 37 seconds later.
    clickOption(desk.ui->DateDue_1);
    desk.ts.clock.set(QDateTime(QDate(2001, 3, 14), QTime(14, 6, 10)));
    scan(desk.ui->CopyEnter, kItemB);

    QCOMPARE(desk.ts.logBytes(),
             "D20010314140533007R ^S01RVFFDESK2^FcNONE^FEMAIN^NQ30000123456786^CF04/04/2001"
             "^OM^^O\r\n"
             "D20010314140610007R ^S01RVFFDESK2^FcNONE^FEMAIN^NQ30000123456794^CF03/21/2001"
             "^OM^^O\r\n");
    QCOMPARE(listLines(desk.ui->CopyDisp),
             QStringList({kItemA + u" - 4 Apr 2001"_s, kItemB + u" - 21 Mar 2001"_s}));
    QCOMPARE(desk.ui->CopyEnter->text(), QString());
    QVERIFY(desk.script.asked.isEmpty());
    // Enter in the scan box pressed no button.
    QVERIFY(desk.window->isVisible());
    QCOMPARE(toMenu.size(), 0);
}

void TestRenew::itemBarcode_data()
{
    QTest::addColumn<QString>("checkDigits");
    QTest::addColumn<QString>("barcode");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("valid") << u"1"_s << kItemA << true;
    QTest::newRow("wrong check digit") << u"1"_s << u"30000123456787"_s << false;
    QTest::newRow("patron barcode") << u"1"_s << u"20000987654320"_s << false;
    QTest::newRow("15 characters") << u"1"_s << kItemA + u"6"_s << false;
    QTest::newRow("empty, checks on") << u"1"_s << QString() << false;
    // Nothing, or only blanks, never becomes a record: answered as with checks on.
    QTest::newRow("empty, checks off") << u"0"_s << QString() << false;
    QTest::newRow("blanks, checks off") << u"0"_s << u" "_s << false;
    QTest::newRow("any text, checks off") << u"0"_s << u"book 7"_s << true;
    QTest::newRow("caret, checks off") << u"0"_s << u"30^00"_s << false;
    QTest::newRow("omega, checks off") << u"0"_s << u"Ω"_s << false;
    QTest::newRow("C1 control, checks off") << u"0"_s << u"30\u009D"_s << false;
}

void TestRenew::itemBarcode()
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
        QCOMPARE(desk.ts.logLines(), QStringList{Desk::record(barcode, u"04/13/2001"_s)});
        QCOMPARE(listLines(desk.ui->CopyDisp), QStringList{barcode + u" - 13 Apr 2001"_s});
        QCOMPARE(desk.ts.printer.documents.size(), 4); // the header and three item lines
    } else {
        QCOMPARE(boxesAsked(desk.script), QStringList{okBox(barcode + u" is not a valid barcode."_s)});
        QVERIFY(!QFile::exists(desk.ts.logPath()));
        QCOMPARE(desk.ui->CopyDisp->count(), 0);
        // A refused barcode opens no receipt.
        QVERIFY(desk.ts.printer.documents.isEmpty());
    }
}

void TestRenew::duplicateItem_data()
{
    QTest::addColumn<QString>("checkDigits");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<int>("written");

    QTest::newRow("Yes renews again") << u"1"_s << kItemA << kItemA << QList{Answer::Yes} << 2;
    QTest::newRow("No discards the scan") << u"1"_s << kItemA << kItemA << QList{Answer::No} << 1;
    QTest::newRow("letter case makes another item")
        << u"0"_s << u"book a"_s << u"BOOK A"_s << QList<Answer>() << 2;
}

void TestRenew::duplicateItem()
{
    QFETCH(QString, checkDigits);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QList<Answer>, answers);
    QFETCH(int, written);

    Desk desk;
    desk.ts.station.settings().setText(StationSettings::Key::UseCheckDigits, checkDigits);
    desk.ts.station.settings().setText(StationSettings::Key::ImmediatePrint, u"0"_s);
    desk.receipt = true;
    desk.open();
    scan(desk.ui->CopyEnter, first);
    // Another due date does not make another renewal.
    clickOption(desk.ui->DateDue_1);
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

    // The receipt counts every renewal written.
    QTest::mouseClick(desk.ui->Done, Qt::LeftButton);
    QCOMPARE(desk.ts.printer.documents.size(), 1);
    QVERIFY(printed(desk.ts.printer).constFirst().contains(
        u"TOTAL ITEMS: "_s + QString::number(written) + u" ¦"_s));
}

void TestRenew::logInUse()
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
    QCOMPARE(desk.ts.logLines(), QStringList{Desk::record(kItemA, u"04/13/2001"_s, u"D20010314140538001R"_s)});
    QCOMPARE(listLines(desk.ui->CopyDisp), QStringList{kItemA + u" - 13 Apr 2001"_s});
    QCOMPARE(desk.ui->CopyEnter->text(), QString());

    // The list was still empty at the retry, so the header is printed a second time.
    QStringList expected = {
        documentLine(kHeader),
        documentLine(receiptHeader(kTitleLine, u"       DATE: 14 Mar 2001 14:05:38"_s)),
    };
    expected += bodyDocuments(dueDateLines(kItemA, u"13 Apr 2001"_s));
    QCOMPARE(printed(desk.ts.printer), expected);
}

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
        scan(desk.ui->CopyEnter, kItemA);
    }
    QCOMPARE(desk.ts.logBytes(), QByteArray());
    QTest::mouseClick(desk.ui->Done, Qt::LeftButton);
    flush(desk.ts.printer);
    QCOMPARE(printed(desk.ts.printer), QStringList{QString()});
}

void TestRenew::reopenedScreenFocusesScanBox()
{
    Desk desk;
    desk.open();
    desk.ui->Done->setFocus();
    QTest::mouseClick(desk.ui->Done, Qt::LeftButton);
    QVERIFY(!desk.window->isVisible());
    desk.window->open();
    QCOMPARE(desk.window->focusWidget(), desk.ui->CopyEnter);
}

void TestRenew::recordStampedWhenWritten()
{
    Desk desk;
    desk.open();
    LockHolder otherStation(desk.ts.logPath());
    QVERIFY(otherStation.holding());
    // The other station lets go during the second wait; the third attempt writes.
    releaseDuringWait(desk.ts.clock, otherStation, 2);
    scan(desk.ui->CopyEnter, kItemA);
    QVERIFY(desk.script.asked.isEmpty());
    QCOMPARE(desk.ts.logLines(), QStringList{Desk::record(kItemA, u"04/13/2001"_s, u"D20010314140535001R"_s)});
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
    scan(desk.ui->CopyEnter, kItemA);
    scan(desk.ui->CopyEnter, kItemB);
    QTest::mouseClick(desk.ui->Done, Qt::LeftButton);
    // Each opening starts a receipt of its own at its first renewal.
    desk.window->open();
    scan(desk.ui->CopyEnter, kItemA);
    QTest::mouseClick(desk.ui->Done, Qt::LeftButton);

    const QList<BodyLine> first = dueDateLines(kItemA, u"4 Apr 2001"_s) +
                                  dueDateLines(kItemB, u"4 Apr 2001"_s) + totalLines(2);
    const QList<BodyLine> second = dueDateLines(kItemA, u"4 Apr 2001"_s) + totalLines(1);
    QCOMPARE(printed(desk.ts.printer),
             receiptDocuments(immediate, kHeader, first) +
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
    QTest::mouseClick(desk.ui->Done, Qt::LeftButton);
    flush(desk.ts.printer);
    QCOMPARE(printed(desk.ts.printer), QStringList{QString()});
}

void TestRenew::printerFailureAfterTheRecord()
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
             QStringList({kItemA + u" - 13 Apr 2001"_s, kItemB + u" - 13 Apr 2001"_s}));
    QCOMPARE(desk.ui->CopyEnter->text(), QString());
    QCOMPARE(desk.window->focusWidget(), desk.ui->CopyEnter);
}

void TestRenew::focusAfterEachStep()
{
    Desk desk;
    desk.open();
    QVERIFY(QTest::qWaitForWindowActive(desk.window));
    Ui::Renew* ui = desk.ui;
    QCOMPARE(desk.window->focusWidget(), ui->CopyEnter);

    desk.script.answerOk().answerNo();
    scan(ui->CopyEnter, u"3"_s);
    QCOMPARE(desk.window->focusWidget(), ui->CopyEnter);
    scan(ui->CopyEnter, kItemA);
    QCOMPARE(desk.window->focusWidget(), ui->CopyEnter);
    scan(ui->CopyEnter, kItemA); // the repeat refused
    QCOMPARE(desk.window->focusWidget(), ui->CopyEnter);
    clickOption(ui->DateDue_2);
    QCOMPARE(desk.window->focusWidget(), ui->CopyEnter);
    clickOption(ui->DateSpecial);
    QCOMPARE(desk.window->focusWidget(), ui->CopyEnter);

    WhileModal chooser([](QWidget* dialog) { chooseDate<DateChooser>(dialog, u"Day_1"_s); });
    QTest::mouseClick(ui->ChangeSpecialDate, Qt::LeftButton);
    QVERIFY(chooser.ran);
    QVERIFY(!chooser.timedOut);
    QCOMPARE(desk.window->focusWidget(), ui->CopyEnter);
    QCOMPARE(desk.script.asked.size(), 2);
}

void TestRenew::listHandsFocusBack()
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
    QVERIFY(desk.window->findChild<QRadioButton*>(option)->isChecked());
    QCOMPARE(desk.ts.station.settings().text(StationSettings::Key::RenewDate), remembered);
    QCOMPARE(desk.window->focusWidget(), desk.ui->CopyEnter);

    QCOMPARE(desk.ui->DateDue_1->text(), u"One Week (21 Mar 2001)"_s);
    QCOMPARE(desk.ui->DateDue_2->text(), u"Two Weeks (28 Mar 2001)"_s);
    QCOMPARE(desk.ui->DateDue_3->text(), u"Three Weeks (4 Apr 2001)"_s);
    QCOMPARE(desk.ui->DateDue_4->text(), u"One Month (13 Apr 2001)"_s);
    QCOMPARE(desk.ui->DateSpecial->text(), u"Special (10 Sep 2001)"_s);

    scan(desk.ui->CopyEnter, kItemA);
    QCOMPARE(desk.ts.logLines(), QStringList{Desk::record(kItemA, recordDate)});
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
    scan(desk.ui->CopyEnter, kItemA);
    clickOption(desk.window->findChild<QRadioButton*>(option));
    QCOMPARE(desk.ts.station.settings().text(StationSettings::Key::RenewDate), remembered);
    scan(desk.ui->CopyEnter, kItemB);

    // Each renewal takes the option selected when it was scanned.
    QCOMPARE(listLines(desk.ui->CopyDisp),
             QStringList({kItemA + u" - 13 Apr 2001"_s, kItemB + u" - "_s + listDate}));

    clickOption(desk.ui->DateDue_4);
    QCOMPARE(desk.ts.station.settings().text(StationSettings::Key::RenewDate), u"4"_s);
}

void TestRenew::changeSpecialDateKeepsSelection()
{
    Desk desk;
    desk.ts.station.settings().setText(StationSettings::Key::RenewDate, u"1"_s);
    desk.open();

    WhileModal chooser([](QWidget* dialog) { chooseDate<DateChooser>(dialog, u"Week_5"_s); });
    QTest::mouseClick(desk.ui->ChangeSpecialDate, Qt::LeftButton);
    QVERIFY(chooser.ran);
    QVERIFY(!chooser.timedOut);

    QCOMPARE(desk.ui->DateSpecial->text(), u"Special (18 Apr 2001)"_s);
    QVERIFY(desk.ui->DateDue_1->isChecked());
    QCOMPARE(desk.ts.station.settings().text(StationSettings::Key::RenewDate), u"1"_s);

    scan(desk.ui->CopyEnter, kItemA);
    clickOption(desk.ui->DateSpecial);
    scan(desk.ui->CopyEnter, kItemB);
    QCOMPARE(desk.ts.logLines(), QStringList({Desk::record(kItemA, u"03/21/2001"_s),
                                              Desk::record(kItemB, u"04/18/2001"_s)}));
}

void TestRenew::specialDateReachesCheckoutAtItsNextLoad()
{
    Desk desk;
    bool checkoutReceipt = false;
    QPointer<Checkout> checkout = new Checkout(desk.ts.station, checkoutReceipt, desk.chooser);
    checkout->open();
    QTest::mouseClick(checkout->ui()->Done, Qt::LeftButton);

    desk.open();
    WhileModal chooser([](QWidget* dialog) { chooseDate<DateChooser>(dialog, u"Day_2"_s); });
    QTest::mouseClick(desk.ui->ChangeSpecialDate, Qt::LeftButton);
    QVERIFY(chooser.ran);
    QVERIFY(!chooser.timedOut);
    QCOMPARE(desk.ui->DateSpecial->text(), u"Special (16 Mar 2001)"_s);
    QTest::mouseClick(desk.ui->Done, Qt::LeftButton);

    // The hidden checkout screen opened again keeps its caption; built again, it takes the date.
    checkout->open();
    QCOMPARE(checkout->ui()->DateSpecial->text(), u"Special (10 Sep 2001)"_s);
    QVERIFY(checkout->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(checkout.isNull());
    checkout = new Checkout(desk.ts.station, checkoutReceipt, desk.chooser);
    QCOMPARE(checkout->ui()->DateSpecial->text(), u"Special (16 Mar 2001)"_s);
    delete checkout.data();
}

void TestRenew::captionsFollowTheCalendarDay()
{
    Desk desk;
    desk.ts.station.settings().setText(StationSettings::Key::RenewDate, u"1"_s);
    QSignalSpy toMenu(desk.open(), &ScreenWindow::returnedToMenu);
    scan(desk.ui->CopyEnter, kItemA);
    QTest::mouseClick(desk.ui->Done, Qt::LeftButton);
    QCOMPARE(toMenu.size(), 1);
    QVERIFY(desk.window->isHidden());
    QCOMPARE(desk.ui->CopyDisp->count(), 0);

    // Past midnight, the hidden window opened again counts from the new day, and the list of
    // the last opening is forgotten.
    desk.ts.clock.set(QDateTime(QDate(2001, 3, 15), QTime(0, 0, 5)));
    desk.window->open();
    QCOMPARE(desk.ui->DateDue_1->text(), u"One Week (22 Mar 2001)"_s);
    QCOMPARE(desk.ui->DateDue_4->text(), u"One Month (14 Apr 2001)"_s);
    scan(desk.ui->CopyEnter, kItemA);
    QVERIFY(desk.script.asked.isEmpty());
    QCOMPARE(desk.ts.logLines().constLast(),
             Desk::record(kItemA, u"03/22/2001"_s, u"D20010315000005001R"_s));

    // And on the open screen, the next renewal after the next midnight.
    desk.ts.clock.set(QDateTime(QDate(2001, 3, 16), QTime(0, 0, 1)));
    scan(desk.ui->CopyEnter, kItemB);
    QCOMPARE(desk.ts.logLines().constLast(),
             Desk::record(kItemB, u"03/23/2001"_s, u"D20010316000001001R"_s));
    QCOMPARE(listLines(desk.ui->CopyDisp),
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
        selectedBefore ? value : (value == u"4"_s ? u"1"_s : u"4"_s));
    desk.open();
    QVERIFY(QTest::qWaitForWindowActive(desk.window));
    auto* button = desk.window->findChild<QRadioButton*>(option);
    QCOMPARE(button->isChecked(), selectedBefore);

    clickOption(button);
    QCOMPARE(QApplication::focusWidget(), desk.ui->CopyEnter);
    QCOMPARE(desk.ts.station.settings().text(StationSettings::Key::RenewDate), value);
    scanIntoFocus(kItemA);
    QCOMPARE(desk.ts.logLines(), QStringList{Desk::record(kItemA, recordDate)});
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
    QCOMPARE(tabCycle(desk.ui->CopyEnter, true), forward);
    QCOMPARE(tabCycle(desk.ui->CopyEnter, false), backward);
}

void TestRenew::closeBoxRunsDone()
{
    Desk desk;
    desk.ts.station.settings().setText(StationSettings::Key::ImmediatePrint, u"0"_s);
    desk.receipt = true;
    QSignalSpy toMenu(desk.open(), &ScreenWindow::returnedToMenu);
    scan(desk.ui->CopyEnter, kItemA);

    QVERIFY(desk.window->close());
    QCOMPARE(toMenu.size(), 1);
    QCOMPARE(printed(desk.ts.printer),
             receiptDocuments(false, kHeader,
                              dueDateLines(kItemA, u"13 Apr 2001"_s) + totalLines(1)));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(desk.window.isNull());

    // The next window built loads afresh: today's dates, the library chosen now, the remembered
    // option, the special date as it is now.
    desk.ts.clock.set(QDateTime(QDate(2001, 3, 15), QTime(9, 0)));
    desk.ts.station.Library = u"WEST"_s;
    desk.ts.station.settings().setText(StationSettings::Key::RenewDate, u"5"_s);
    desk.ts.station.SpecialDate = QDate(2001, 5, 1);
    desk.open();
    QCOMPARE(desk.window->library(), u"WEST"_s);
    QCOMPARE(desk.ui->DateDue_1->text(), u"One Week (22 Mar 2001)"_s);
    QCOMPARE(desk.ui->DateDue_4->text(), u"One Month (14 Apr 2001)"_s);
    QCOMPARE(desk.ui->DateSpecial->text(), u"Special (1 May 2001)"_s);
    QVERIFY(desk.ui->DateSpecial->isChecked());
    QCOMPARE(desk.ui->CopyDisp->count(), 0);
    QCOMPARE(desk.window->focusWidget(), desk.ui->CopyEnter);
}

QTEST_MAIN(TestRenew)
#include "tst_renew.moc"
