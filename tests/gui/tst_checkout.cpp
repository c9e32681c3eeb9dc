#include "common/LockHolder.h"
#include "common/MessageScript.h"
#include "common/TestStation.h"
#include "gui/screens/Checkout.h"
#include "gui/screens/DateChooser.h"
#include "support/MessageBoxes.h"
#include "support/Receipts.h"
#include "support/WindowDriving.h"
#include "ui_Checkout.h"
#include "ui_DateChooser.h"

#include <QApplication>
#include <QDir>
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
const QString kPatron = u"20000987654320"_s;
const QString kPatron2 = u"20000987654338"_s;
const QString kItemC = u"30000123456802"_s;

const QString kDuplicate =
    u"You have already checked that item out to this patron.  Check it out to this patron again?"_s;
// The checkout receipt's title line, centred on the receipt.
const QString kTitleLine = u"            Checkout Receipt"_s;
// The header for the library "ORMIK LIBRARY|" at 14:05:33 on 14 March 2001.
const QStringList kHeader = receiptHeader(kTitleLine);

QString duplicateBox()
{
    return yesNoBox(kDuplicate, u"exclamation"_s);
}

// The patron lines that follow the header of a checkout receipt.
QList<BodyLine> patronLines(const QString& patron)
{
    return {{u" "_s, false}, {u"PATRON BARCODE: "_s + patron, true}, {u" "_s, false},
            {u" "_s, false}};
}

// A checkout station: settings may be changed before the window is built with load().
struct Desk {
    Desk() = default;
    ~Desk() { delete window.data(); }

    Checkout* load()
    {
        window = new Checkout(ts.station, receipt, chooser);
        ui = window->ui();
        return window;
    }
    Checkout* open()
    {
        load()->open();
        return window;
    }
    void acceptPatron(const QString& patron = kPatron) { scan(ui->PatronEnter, patron); }
    QString record(const QString& item, const QString& due, const QString& patron = kPatron,
                   const QString& stamp = u"D20010314140533001R"_s) const
    {
        return stamp + u" ^S01CVFFBRENLOWICK^FcNONE^FEMAIN^NQ"_s + item + u"^CF"_s + due +
               u"^UO"_s + patron + u"^OM^^O"_s;
    }

    TestStation ts;
    MessageScript script;
    bool receipt = false;
    DialogSlot<DateChooser> chooser{[this] { return new DateChooser(ts.station); }};
    QPointer<Checkout> window;
    Ui::Checkout* ui = nullptr;
};

} // namespace

class TestCheckout : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void recordsOfASession();
    void patronBarcode_data();
    void patronBarcode();
    void itemBarcode_data();
    void itemBarcode();
    void duplicateItem_data();
    void duplicateItem();
    void nextPatronForgetsTheItems();
    void logInUse();
    void logCannotBeOpened();
    void recordStampedWhenWritten();
    void repeatedItemWhoseAppendFailsAsksAgain();
    void receipts_data();
    void receipts();
    void emptyListReceipt_data();
    void emptyListReceipt();
    void doneWithoutItemsLeavesNoHalfReceipt();
    void reopenedScreenFocusesPatronBox();
    void printerFailureAfterTheRecord();
    void focusAfterEachStep();
    void listHandsFocusBack();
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
    void closeBoxRunsDone();
};

void TestCheckout::cleanup()
{
    QLocale::setDefault(QLocale::c());
}

void TestCheckout::recordsOfASession()
{
    Desk desk;
    StationSettings& s = desk.ts.station.settings();
    s.setText(StationSettings::Key::StationNumber, u"7"_s);
    s.setText(StationSettings::Key::StationUser, u"DESK2"_s);
    s.setText(StationSettings::Key::CheckoutDate, u"3"_s);
    QSignalSpy toMenu(desk.open(), &ScreenWindow::returnedToMenu);
    // A library chosen after the window was loaded is not this window's.
    desk.ts.station.Library = u"WEST"_s;
    desk.acceptPatron();
    scan(desk.ui->CopyEnter, kItemA);

    // The second item is due in one week and written 37 seconds later.
    clickOption(desk.ui->DateDue_1);
    desk.ts.clock.set(QDateTime(QDate(2001, 3, 14), QTime(14, 6, 10)));
    scan(desk.ui->CopyEnter, kItemB);

    QCOMPARE(desk.ts.logBytes(),
             "D20010314140533007R ^S01CVFFDESK2^FcNONE^FEMAIN^NQ30000123456786^CF04/04/2001"
             "^UO20000987654320^OM^^O\r\n"
             "D20010314140610007R ^S01CVFFDESK2^FcNONE^FEMAIN^NQ30000123456794^CF03/21/2001"
             "^UO20000987654320^OM^^O\r\n");
    QCOMPARE(listLines(desk.ui->CopyDisp),
             QStringList({kItemA + u" - 4 Apr 2001"_s, kItemB + u" - 21 Mar 2001"_s}));
    QCOMPARE(desk.ui->CopyEnter->text(), QString());
    QVERIFY(desk.script.asked.isEmpty());
    // Enter in the scan box pressed no button.
    QVERIFY(desk.window->isVisible());
    QCOMPARE(toMenu.size(), 0);
    QCOMPARE(desk.ui->PatronDisp->text(), kPatron);
}

void TestCheckout::patronBarcode_data()
{
    QTest::addColumn<QString>("checkDigits");
    QTest::addColumn<QString>("barcode");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("valid") << u"1"_s << kPatron << true;
    QTest::newRow("wrong check digit") << u"1"_s << u"20000987654321"_s << false;
    QTest::newRow("item barcode in the patron box") << u"1"_s << kItemA << false;
    QTest::newRow("empty, checks on") << u"1"_s << QString() << false;
    // Nothing, or only blanks, is never a patron: answered as with checks on.
    QTest::newRow("empty, checks off") << u"0"_s << QString() << false;
    QTest::newRow("blanks, checks off") << u"0"_s << u"   "_s << false;
    QTest::newRow("any text, checks off") << u"0"_s << u"guest 1"_s << true;
    QTest::newRow("markup, checks off") << u"0"_s << u"<b>P&1</b>"_s << true;
    QTest::newRow("caret, checks off") << u"0"_s << u"2000^"_s << false;
    QTest::newRow("omega, checks off") << u"0"_s << u"2000Ω"_s << false;
    QTest::newRow("C1 control, checks off") << u"0"_s << u"2000\u0090"_s << false;
}

void TestCheckout::patronBarcode()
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
    desk.acceptPatron(barcode);

    Ui::Checkout* ui = desk.ui;
    if (accepted) {
        QVERIFY(desk.script.asked.isEmpty());
        QCOMPARE(ui->PatronDisp->text(), barcode);
        // Shown as the text it is: "<b>P&1</b>" is no bold "P&1".
        QCOMPARE(ui->PatronDisp->textFormat(), Qt::PlainText);
        QVERIFY(ui->PatronEnter->isHidden());
        QVERIFY(ui->PatronEnterL->isHidden());
        QVERIFY(!ui->PatronDisp->isHidden());
        QVERIFY(!ui->PatronDispL->isHidden());
        QVERIFY(ui->CopyEnter->isEnabled());
        QCOMPARE(desk.window->focusWidget(), ui->CopyEnter);
        QCOMPARE(desk.ts.printer.documents.size(), 5); // header and four patron lines
    } else {
        QCOMPARE(boxesAsked(desk.script), QStringList{okBox(barcode + u" is not a valid barcode."_s)});
        QCOMPARE(ui->PatronEnter->text(), QString());
        QVERIFY(!ui->PatronEnter->isHidden());
        QVERIFY(ui->PatronDisp->isHidden());
        QCOMPARE(ui->PatronDisp->text(), QString());
        QVERIFY(!ui->CopyEnter->isEnabled());
        QCOMPARE(desk.window->focusWidget(), ui->PatronEnter);
        QVERIFY(desk.ts.printer.documents.isEmpty());
    }
    QVERIFY(!QFile::exists(desk.ts.logPath()));
}

void TestCheckout::itemBarcode_data()
{
    QTest::addColumn<QString>("checkDigits");
    QTest::addColumn<QString>("barcode");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("valid") << u"1"_s << kItemA << true;
    QTest::newRow("wrong check digit") << u"1"_s << u"30000123456787"_s << false;
    QTest::newRow("patron barcode in the item box") << u"1"_s << kPatron << false;
    QTest::newRow("13 characters") << u"1"_s << kItemA.left(13) << false;
    QTest::newRow("leading blank") << u"1"_s << u" 3000012345678"_s << false;
    QTest::newRow("empty, checks on") << u"1"_s << QString() << false;
    // Nothing, or only blanks, never becomes a record: answered as with checks on.
    QTest::newRow("empty, checks off") << u"0"_s << QString() << false;
    QTest::newRow("blanks, checks off") << u"0"_s << u"  "_s << false;
    QTest::newRow("any text, checks off") << u"0"_s << u"book 7"_s << true;
    QTest::newRow("caret, checks off") << u"0"_s << u"30^00"_s << false;
    QTest::newRow("caret alone, checks off") << u"0"_s << u"^"_s << false;
    // Refused at entry, not at the write: the box is emptied, so Enter cannot repeat a failure.
    QTest::newRow("omega, checks off") << u"0"_s << u"3000Ω"_s << false;
    QTest::newRow("CJK, checks off") << u"0"_s << u"李"_s << false;
    QTest::newRow("C1 control, checks off") << u"0"_s << u"30\u008100"_s << false;
}

void TestCheckout::itemBarcode()
{
    QFETCH(QString, checkDigits);
    QFETCH(QString, barcode);
    QFETCH(bool, accepted);

    Desk desk;
    desk.ts.station.settings().setText(StationSettings::Key::UseCheckDigits, checkDigits);
    desk.open();
    desk.acceptPatron();
    if (!accepted) {
        desk.script.answerOk();
    }
    scan(desk.ui->CopyEnter, barcode);

    QCOMPARE(desk.ui->CopyEnter->text(), QString());
    QCOMPARE(desk.window->focusWidget(), desk.ui->CopyEnter);
    if (accepted) {
        QVERIFY(desk.script.asked.isEmpty());
        QCOMPARE(desk.ts.logLines(), QStringList{desk.record(barcode, u"04/13/2001"_s)});
        QCOMPARE(listLines(desk.ui->CopyDisp), QStringList{barcode + u" - 13 Apr 2001"_s});
    } else {
        QCOMPARE(boxesAsked(desk.script), QStringList{okBox(barcode + u" is not a valid barcode."_s)});
        QVERIFY(!QFile::exists(desk.ts.logPath()));
        QCOMPARE(desk.ui->CopyDisp->count(), 0);
    }
}

void TestCheckout::duplicateItem_data()
{
    QTest::addColumn<QString>("checkDigits");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<int>("written");

    QTest::newRow("Yes checks it out again") << u"1"_s << kItemA << kItemA << QList{Answer::Yes} << 2;
    QTest::newRow("No discards the scan") << u"1"_s << kItemA << kItemA << QList{Answer::No} << 1;
    QTest::newRow("letter case makes another item")
        << u"0"_s << u"book a"_s << u"BOOK A"_s << QList<Answer>() << 2;
    QTest::newRow("only the part before \" - \" is compared")
        << u"0"_s << u"a - b"_s << u"a"_s << QList{Answer::No} << 1;
}

void TestCheckout::duplicateItem()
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
    desk.acceptPatron();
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

    // The receipt counts every item written.
    QTest::mouseClick(desk.ui->NextPatron, Qt::LeftButton);
    QCOMPARE(desk.ts.printer.documents.size(), 1);
    QVERIFY(printed(desk.ts.printer).constFirst().contains(
        u"TOTAL ITEMS: "_s + QString::number(written) + u" ¦"_s));
}

void TestCheckout::nextPatronForgetsTheItems()
{
    Desk desk;
    desk.open();
    desk.acceptPatron();
    scan(desk.ui->CopyEnter, kItemA);
    QTest::mouseClick(desk.ui->NextPatron, Qt::LeftButton);

    QCOMPARE(desk.ui->CopyDisp->count(), 0);
    QVERIFY(!desk.ui->PatronEnter->isHidden());
    QCOMPARE(desk.ui->PatronDisp->text(), QString());
    QVERIFY(!desk.ui->CopyEnter->isEnabled());

    // The same item for the next patron asks nothing.
    desk.acceptPatron(kPatron2);
    scan(desk.ui->CopyEnter, kItemA);
    QVERIFY(desk.script.asked.isEmpty());
    QCOMPARE(desk.ts.logLines(), QStringList({desk.record(kItemA, u"04/13/2001"_s),
                                              desk.record(kItemA, u"04/13/2001"_s, kPatron2)}));
}

void TestCheckout::logInUse()
{
    Desk desk;
    desk.open();
    desk.acceptPatron();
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

    // The barcode stays, disabled, through Next Patron and into the next patron's step.
    QTest::mouseClick(desk.ui->NextPatron, Qt::LeftButton);
    QVERIFY(!desk.ui->CopyEnter->isEnabled());
    QCOMPARE(desk.ui->CopyEnter->text(), kItemA);
    desk.acceptPatron(kPatron2);
    QCOMPARE(desk.ui->CopyEnter->text(), kItemA);

    otherStation.release();
    QTest::keyClick(desk.ui->CopyEnter, Qt::Key_Return);
    QCOMPARE(desk.script.asked.size(), 1);
    QCOMPARE(desk.ts.logLines(), QStringList{desk.record(kItemA, u"04/13/2001"_s, kPatron2,
                                                         u"D20010314140538001R"_s)});
    QCOMPARE(listLines(desk.ui->CopyDisp), QStringList{kItemA + u" - 13 Apr 2001"_s});
    QCOMPARE(desk.ui->CopyEnter->text(), QString());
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
    scan(desk.ui->CopyEnter, kItemA);
    QCOMPARE(desk.ts.clock.waits, 5);
    QCOMPARE(boxesAsked(desk.script),
             QStringList{box(u"Brenlowick"_s,
                             u"Transaction could not be completed: the log file "_s +
                                 desk.ts.logPath() +
                                 u" could not be opened (Is a directory).\n\nNothing was written. "
                                 u"Please check the log drive, then retry the transaction."_s,
                             u"Ok"_s, u"exclamation"_s)});
    QCOMPARE(desk.ui->CopyEnter->text(), kItemA);
    QCOMPARE(desk.ui->CopyDisp->count(), 0);

    QVERIFY(QDir(desk.ts.folder.path()).rmdir(u"LOG"_s));
    QTest::keyClick(desk.ui->CopyEnter, Qt::Key_Return);
    QCOMPARE(desk.script.asked.size(), 1);
    QCOMPARE(desk.ts.logLines().size(), 1);
    QCOMPARE(desk.ui->CopyEnter->text(), QString());
}

void TestCheckout::recordStampedWhenWritten()
{
    Desk desk;
    desk.open();
    desk.acceptPatron();
    LockHolder otherStation(desk.ts.logPath());
    QVERIFY(otherStation.holding());
    // The other station lets go during the second wait; the third attempt writes.
    releaseDuringWait(desk.ts.clock, otherStation, 2);
    scan(desk.ui->CopyEnter, kItemA);
    QVERIFY(desk.script.asked.isEmpty());
    QCOMPARE(desk.ts.logLines(), QStringList{desk.record(kItemA, u"04/13/2001"_s, kPatron, u"D20010314140535001R"_s)});
}

void TestCheckout::repeatedItemWhoseAppendFailsAsksAgain()
{
    Desk desk;
    desk.open();
    desk.acceptPatron();
    scan(desk.ui->CopyEnter, kItemA);
    LockHolder otherStation(desk.ts.logPath());
    QVERIFY(otherStation.holding());

    desk.script.answerYes().answerOk();
    scan(desk.ui->CopyEnter, kItemA);
    otherStation.release();
    desk.script.answerYes();
    QTest::keyClick(desk.ui->CopyEnter, Qt::Key_Return);

    QCOMPARE(boxesAsked(desk.script), QStringList({duplicateBox(), inUseBox(), duplicateBox()}));
    QCOMPARE(desk.ts.logLines().size(), 2);
    QCOMPARE(desk.ui->CopyDisp->count(), 2);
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
    scan(desk.ui->CopyEnter, kItemA);
    scan(desk.ui->CopyEnter, kItemB);
    QTest::mouseClick(desk.ui->NextPatron, Qt::LeftButton);

    const QList<BodyLine> body = patronLines(kPatron) + dueDateLines(kItemA, u"4 Apr 2001"_s) +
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
    QTest::mouseClick(leaveWithDone ? desk.ui->Done : desk.ui->NextPatron, Qt::LeftButton);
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
    QTest::mouseClick(desk.ui->Done, Qt::LeftButton);

    desk.window->open();
    desk.acceptPatron(kPatron2);
    scan(desk.ui->CopyEnter, kItemA);
    QTest::mouseClick(desk.ui->NextPatron, Qt::LeftButton);
    flush(desk.ts.printer);
    QCOMPARE(printed(desk.ts.printer),
             receiptDocuments(false, kHeader,
                              patronLines(kPatron2) + dueDateLines(kItemA, u"13 Apr 2001"_s) +
                                  totalLines(1)) +
                 QStringList{QString()});
}

void TestCheckout::reopenedScreenFocusesPatronBox()
{
    // Done leaves the focus on the Done button; a scan right after the next opening must
    // still land in the patron box.
    Desk desk;
    desk.open();
    desk.ui->Done->setFocus();
    QTest::mouseClick(desk.ui->Done, Qt::LeftButton);
    QVERIFY(!desk.window->isVisible());
    desk.window->open();
    QCOMPARE(desk.window->focusWidget(), desk.ui->PatronEnter);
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
    scan(desk.ui->CopyEnter, kItemA);
    scan(desk.ui->CopyEnter, kItemB);

    QCOMPARE(desk.script.asked.size(), 1);
    QVERIFY(desk.script.asked.constFirst().text.contains(u"out of paper"_s));
    QCOMPARE(desk.ts.logLines().size(), 2);
    QCOMPARE(listLines(desk.ui->CopyDisp),
             QStringList({kItemA + u" - 13 Apr 2001"_s, kItemB + u" - 13 Apr 2001"_s}));
    QCOMPARE(desk.ui->CopyEnter->text(), QString());
    QCOMPARE(desk.window->focusWidget(), desk.ui->CopyEnter);
}

void TestCheckout::focusAfterEachStep()
{
    Desk desk;
    desk.open();
    QVERIFY(QTest::qWaitForWindowActive(desk.window));
    Ui::Checkout* ui = desk.ui;
    QCOMPARE(desk.window->focusWidget(), ui->PatronEnter);

    desk.script.answerOk().answerOk().answerNo();
    desk.acceptPatron(u"2"_s);
    QCOMPARE(desk.window->focusWidget(), ui->PatronEnter);
    clickOption(ui->DateDue_2);
    QCOMPARE(desk.window->focusWidget(), ui->PatronEnter);
    desk.acceptPatron();
    QCOMPARE(desk.window->focusWidget(), ui->CopyEnter);
    scan(ui->CopyEnter, u"3"_s);
    QCOMPARE(desk.window->focusWidget(), ui->CopyEnter);
    scan(ui->CopyEnter, kItemA);
    QCOMPARE(desk.window->focusWidget(), ui->CopyEnter);
    scan(ui->CopyEnter, kItemA); // the repeat refused
    QCOMPARE(desk.window->focusWidget(), ui->CopyEnter);
    clickOption(ui->DateDue_1);
    QCOMPARE(desk.window->focusWidget(), ui->CopyEnter);
    QTest::mouseClick(ui->NextPatron, Qt::LeftButton);
    QCOMPARE(desk.window->focusWidget(), ui->PatronEnter);
    QCOMPARE(desk.script.asked.size(), 3);
}

void TestCheckout::listHandsFocusBack()
{
    Desk desk;
    desk.open();
    QVERIFY(QTest::qWaitForWindowActive(desk.window));

    desk.ui->CopyDisp->setFocus();
    QCOMPARE(desk.window->focusWidget(), desk.ui->PatronEnter);
    desk.acceptPatron();
    scan(desk.ui->CopyEnter, kItemA);
    QTest::mouseClick(desk.ui->CopyDisp->viewport(), Qt::LeftButton);
    QCOMPARE(desk.window->focusWidget(), desk.ui->CopyEnter);
    QVERIFY(desk.ui->CopyDisp->selectedItems().isEmpty());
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
    QVERIFY(desk.window->findChild<QRadioButton*>(option)->isChecked());
    QCOMPARE(desk.ts.station.settings().text(StationSettings::Key::CheckoutDate), remembered);
    QCOMPARE(desk.window->focusWidget(), desk.ui->PatronEnter);

    QCOMPARE(desk.ui->DateDue_1->text(), u"One Week (21 Mar 2001)"_s);
    QCOMPARE(desk.ui->DateDue_2->text(), u"Two Weeks (28 Mar 2001)"_s);
    QCOMPARE(desk.ui->DateDue_3->text(), u"Three Weeks (4 Apr 2001)"_s);
    QCOMPARE(desk.ui->DateDue_4->text(), u"One Month (13 Apr 2001)"_s);
    QCOMPARE(desk.ui->DateSpecial->text(), u"Special (10 Sep 2001)"_s);

    desk.acceptPatron();
    scan(desk.ui->CopyEnter, kItemA);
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
    scan(desk.ui->CopyEnter, kItemA);
    clickOption(desk.window->findChild<QRadioButton*>(option));
    QCOMPARE(desk.ts.station.settings().text(StationSettings::Key::CheckoutDate), remembered);
    QCOMPARE(desk.window->focusWidget(), desk.ui->CopyEnter);
    scan(desk.ui->CopyEnter, kItemB);

    // Each item takes the option selected when it was scanned.
    QCOMPARE(listLines(desk.ui->CopyDisp),
             QStringList({kItemA + u" - 13 Apr 2001"_s, kItemB + u" - "_s + listDate}));

    // And back to one month.
    clickOption(desk.ui->DateDue_4);
    QCOMPARE(desk.ts.station.settings().text(StationSettings::Key::CheckoutDate), u"4"_s);
}

void TestCheckout::changeSpecialDateKeepsSelection()
{
    Desk desk;
    desk.ts.station.settings().setText(StationSettings::Key::CheckoutDate, u"1"_s);
    desk.open();

    WhileModal chooser([](QWidget* dialog) { chooseDate<DateChooser>(dialog, u"Day_2"_s); });
    QTest::mouseClick(desk.ui->ChangeSpecialDate, Qt::LeftButton);
    QVERIFY(chooser.ran);
    QVERIFY(!chooser.timedOut);

    QCOMPARE(desk.ui->DateSpecial->text(), u"Special (16 Mar 2001)"_s);
    QVERIFY(desk.ui->DateDue_1->isChecked());
    QCOMPARE(desk.ts.station.settings().text(StationSettings::Key::CheckoutDate), u"1"_s);
    QCOMPARE(desk.window->focusWidget(), desk.ui->PatronEnter);

    desk.acceptPatron();
    scan(desk.ui->CopyEnter, kItemA);
    clickOption(desk.ui->DateSpecial);
    scan(desk.ui->CopyEnter, kItemB);
    QCOMPARE(desk.ts.logLines(), QStringList({desk.record(kItemA, u"03/21/2001"_s),
                                              desk.record(kItemB, u"03/16/2001"_s)}));
}

void TestCheckout::specialDateNeverMissing()
{
    // A screen built before the due-date chooser was loaded loads it (hidden), so that the
    // special caption and its records always have a date.
    Desk desk;
    desk.ts.station.SpecialDate = QDate();
    desk.ts.station.settings().setText(StationSettings::Key::CheckoutDate, u"5"_s);
    desk.open();
    QVERIFY(desk.chooser.window());
    QVERIFY(desk.chooser.window()->isHidden());
    QCOMPARE(desk.ui->DateSpecial->text(), u"Special (10 Sep 2001)"_s);
    desk.acceptPatron();
    scan(desk.ui->CopyEnter, kItemA);
    QCOMPARE(desk.ts.logLines(), QStringList{desk.record(kItemA, u"09/10/2001"_s)});
}

void TestCheckout::datesFollowTheCalendarDay()
{
    Desk desk;
    desk.ts.clock.set(QDateTime(QDate(2001, 3, 14), QTime(23, 59, 30)));
    desk.ts.station.settings().setText(StationSettings::Key::CheckoutDate, u"1"_s);
    desk.open();
    desk.acceptPatron();
    scan(desk.ui->CopyEnter, kItemA);

    // Past midnight on the open screen: the next item is due a week from the new day, and the
    // captions say so before it is written.
    desk.ts.clock.set(QDateTime(QDate(2001, 3, 15), QTime(0, 0, 10)));
    scan(desk.ui->CopyEnter, kItemB);
    QCOMPARE(desk.ui->DateDue_1->text(), u"One Week (22 Mar 2001)"_s);
    QCOMPARE(desk.ui->DateDue_4->text(), u"One Month (14 Apr 2001)"_s);
    QCOMPARE(desk.ts.logLines(),
             QStringList({desk.record(kItemA, u"03/21/2001"_s, kPatron, u"D20010314235930001R"_s),
                          desk.record(kItemB, u"03/22/2001"_s, kPatron, u"D20010315000010001R"_s)}));
    QCOMPARE(listLines(desk.ui->CopyDisp),
             QStringList({kItemA + u" - 21 Mar 2001"_s, kItemB + u" - 22 Mar 2001"_s}));

    // A special date confirmed on the 15th keeps its date on the 16th.
    WhileModal chooser([](QWidget* dialog) { chooseDate<DateChooser>(dialog, u"Day_2"_s); });
    QTest::mouseClick(desk.ui->ChangeSpecialDate, Qt::LeftButton);
    QVERIFY(chooser.ran && !chooser.timedOut);
    clickOption(desk.ui->DateSpecial);
    desk.ts.clock.set(QDateTime(QDate(2001, 3, 16), QTime(0, 0, 5)));
    scan(desk.ui->CopyEnter, kItemC);
    QCOMPARE(desk.ui->DateSpecial->text(), u"Special (17 Mar 2001)"_s);
    QCOMPARE(desk.ts.logLines().constLast(), desk.record(kItemC, u"03/17/2001"_s,
                                                         kPatron, u"D20010316000005001R"_s));
    QCOMPARE(desk.ui->DateDue_1->text(), u"One Week (23 Mar 2001)"_s);

    // Hidden by Done, opened again on another day: the captions count from that day at once.
    QTest::mouseClick(desk.ui->Done, Qt::LeftButton);
    desk.ts.clock.set(QDateTime(QDate(2001, 3, 20), QTime(8, 0)));
    desk.window->open();
    QCOMPARE(desk.ui->DateDue_1->text(), u"One Week (27 Mar 2001)"_s);
    QCOMPARE(desk.ui->DateDue_2->text(), u"Two Weeks (3 Apr 2001)"_s);
    QCOMPARE(desk.ui->DateDue_3->text(), u"Three Weeks (10 Apr 2001)"_s);
    QCOMPARE(desk.ui->DateDue_4->text(), u"One Month (19 Apr 2001)"_s);
    QCOMPARE(desk.ui->DateSpecial->text(), u"Special (17 Mar 2001)"_s);
    QVERIFY(desk.ui->DateSpecial->isChecked());
    QCOMPARE(desk.window->focusWidget(), desk.ui->PatronEnter);
}

void TestCheckout::dueDatesUnderOtherLocales_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("recordDate");

    // 13 December 2026 + 30 days: 12 January 2027.
    QTest::newRow("en_GB, month first") << u"en_GB"_s << u"One Month (12/01/2027)"_s
                                        << u"01/12/2027"_s;
    QTest::newRow("es_ES, day first") << u"es_ES"_s << u"One Month (12/1/2027)"_s
                                      << u"12/01/2027"_s;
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
    QCOMPARE(desk.ui->DateDue_4->text(), caption);
    desk.acceptPatron();
    scan(desk.ui->CopyEnter, kItemA);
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
        selectedBefore ? value : (value == u"4"_s ? u"1"_s : u"4"_s));
    desk.open();
    QVERIFY(QTest::qWaitForWindowActive(desk.window));
    auto* button = desk.window->findChild<QRadioButton*>(option);

    // While no patron is accepted, the focus goes to the patron box: the patron scan lands.
    clickOption(button);
    QCOMPARE(QApplication::focusWidget(), desk.ui->PatronEnter);
    scanIntoFocus(kPatron);
    QCOMPARE(desk.ui->PatronDisp->text(), kPatron);

    // Then to the item box: the option is selected by now, and clicked again.
    QVERIFY(button->isChecked());
    clickOption(button);
    QCOMPARE(QApplication::focusWidget(), desk.ui->CopyEnter);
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
    QCOMPARE(tabCycle(desk.ui->PatronEnter, false), backward);

    // After a click on another option (and the focus handed back), that one is the tab stop.
    auto* other = remembered == u"2"_s ? desk.ui->DateDue_3 : desk.ui->DateDue_2;
    clickOption(other);
    QVERIFY(tabCycle(desk.ui->PatronEnter, false).contains(other->objectName()));
    const QStringList visited = tabCycle(desk.ui->PatronEnter, false);
    QCOMPARE(std::count_if(visited.cbegin(), visited.cend(),
                           [](const QString& name) { return name.startsWith(u"Date"_s); }),
             1);
}

void TestCheckout::closeBoxRunsDone()
{
    Desk desk;
    desk.ts.station.settings().setText(StationSettings::Key::ImmediatePrint, u"0"_s);
    desk.receipt = true;
    QSignalSpy toMenu(desk.open(), &ScreenWindow::returnedToMenu);
    desk.acceptPatron();
    scan(desk.ui->CopyEnter, kItemA);

    QVERIFY(desk.window->close());
    QCOMPARE(toMenu.size(), 1);
    QCOMPARE(printed(desk.ts.printer),
             receiptDocuments(false, kHeader,
                              patronLines(kPatron) + dueDateLines(kItemA, u"13 Apr 2001"_s) +
                                  totalLines(1)));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(desk.window.isNull());

    // The next window built loads afresh: today's dates, the library chosen now, the remembered
    // option.
    desk.ts.clock.set(QDateTime(QDate(2001, 3, 15), QTime(9, 0)));
    desk.ts.station.Library = u"WEST"_s;
    desk.ts.station.settings().setText(StationSettings::Key::CheckoutDate, u"2"_s);
    desk.open();
    QCOMPARE(desk.window->library(), u"WEST"_s);
    QCOMPARE(desk.ui->DateDue_1->text(), u"One Week (22 Mar 2001)"_s);
    QCOMPARE(desk.ui->DateDue_4->text(), u"One Month (14 Apr 2001)"_s);
    QVERIFY(desk.ui->DateDue_2->isChecked());
    QCOMPARE(desk.ui->CopyDisp->count(), 0);
    QCOMPARE(desk.window->focusWidget(), desk.ui->PatronEnter);
}

QTEST_MAIN(TestCheckout)
#include "tst_checkout.moc"
