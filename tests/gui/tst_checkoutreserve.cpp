/*
 * Drives the reserve checkout screen through its Ui form. A Desk builds a CheckoutReserve over a
 * TestStation, a patron is scanned, and each item scanned after that becomes one log record; the
 * tests then compare the log lines, the list, which boxes are shown and which widget has focus.
 * Message boxes are answered by a MessageScript that is queued before the step that raises them,
 * and boxesAsked lists the boxes that were shown. A LockHolder on the log path keeps the log
 * locked during a scan, which brings on the waits and the in-use box. Settings and the station's
 * library must be set before open(), because the window reads them when it is built.
 */
#include "common/LockHolder.h"
#include "common/MessageScript.h"
#include "common/TestStation.h"
#include "gui/screens/CheckoutReserve.h"
#include "support/MessageBoxes.h"
#include "support/WindowDriving.h"
#include "ui_CheckoutReserve.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace WindowTesting;
using MessageBox::Answer;

namespace {

// These item and patron barcodes pass the check-digit test. The _data rows show that a changed
// last digit, or one kind of barcode in the other's box, is refused when checks are on.
const QString kItemA = u"30000123456786"_s;
const QString kItemB = u"30000123456794"_s;
const QString kPatron = u"20000987654320"_s;
const QString kPatron2 = u"20000987654338"_s;

// The exact text of the duplicate question, including the two blanks after the first sentence;
// duplicateBox matches the box only with them.
const QString kDuplicate =
    u"You have already checked that item out to this patron.  Check it out to this patron again?"_s;

// A Yes/No box with the exclamation icon, in the form boxesAsked records for a repeated item.
QString duplicateBox()
{
    return yesNoBox(kDuplicate, u"exclamation"_s);
}

// A reserve checkout station: settings may be changed before the window is built.
struct Desk {
    Desk() = default;
    // The QPointer is null once the window has been deleted, as after closeBoxRunsDone's deferred
    // delete, so this delete then does nothing.
    ~Desk() { delete window.data(); }

    // Builds a new window on each call, so it reads the station's settings and library as they
    // stand at that moment; ui is taken from the window before open() shows it.
    CheckoutReserve* open()
    {
        window = new CheckoutReserve(ts.station);
        ui = window->ui();
        window->open();
        return window;
    }
    // Types the barcode into the patron box and presses Enter through scan; the default is a valid
    // patron.
    void acceptPatron(const QString& patron = kPatron) { scan(ui->PatronEnter, patron); }
    // The expected log line for one item. The default stamp is the test clock's starting time,
    // 14:05:33 on 14 March 2001, with station 1 written as 001.
    static QString record(const QString& item, const QString& patron = kPatron,
                          const QString& stamp = u"D20010314140533001R"_s)
    {
        return stamp + u" ^S01CXFFBRENLOWICK^FcNONE^FEMAIN^NQ"_s + item + u"^UO"_s + patron +
               u"^OM^^O"_s;
    }

    TestStation ts;
    // Queued answers go, in order, to the boxes the window raises; asked keeps each box that was
    // raised.
    MessageScript script;
    QPointer<CheckoutReserve> window;
    Ui::CheckoutReserve* ui = nullptr;
};

} // namespace

class TestCheckoutReserve : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void recordsOfASession();
    void patronBarcode_data();
    void patronBarcode();
    void itemBarcode_data();
    void itemBarcode();
    void duplicateItem_data();
    void duplicateItem();
    void nextPatronForgetsTheItems();
    void logInUse();
    void recordStampedWhenWritten();
    void printsNothing();
    void focusAfterEachStep();
    void listHandsFocusBack();
    void closeBoxRunsDone();
};

void TestCheckoutReserve::recordsOfASession()
{
    Desk desk;
    StationSettings& s = desk.ts.station.settings();
    s.setText(StationSettings::Key::StationNumber, u"7"_s);
    s.setText(StationSettings::Key::StationUser, u"DESK2"_s);
    s.setCheckoutDueOption(1); // the checkout screen's due date plays no part here
    QSignalSpy toMenu(desk.open(), &ScreenWindow::returnedToMenu);
    // A library chosen after the window was loaded is not this window's.
    desk.ts.station.Library = u"WEST"_s;
    desk.acceptPatron();
    scan(desk.ui->CopyEnter, kItemA);
    // The second record carries the new clock time. The time 14:06:10 with station 7 gives the
    // stamp D20010314140610007R, and DESK2 replaces the default user in both records.
    desk.ts.clock.set(QDateTime(QDate(2001, 3, 14), QTime(14, 6, 10)));
    scan(desk.ui->CopyEnter, kItemB);

    // Compared as bytes so that the CRLF ending of each record is checked as well.
    QCOMPARE(desk.ts.logBytes(),
             "D20010314140533007R ^S01CXFFDESK2^FcNONE^FEMAIN^NQ30000123456786"
             "^UO20000987654320^OM^^O\r\n"
             "D20010314140610007R ^S01CXFFDESK2^FcNONE^FEMAIN^NQ30000123456794"
             "^UO20000987654320^OM^^O\r\n");
    QCOMPARE(listLines(desk.ui->CopyDisp), QStringList({kItemA, kItemB}));
    QCOMPARE(desk.ui->CopyEnter->text(), QString());
    QVERIFY(desk.script.asked.isEmpty());
    // Enter in the scan box pressed no button.
    QVERIFY(desk.window->isVisible());
    // returnedToMenu was never emitted, so the screen is still on the patron's step.
    QCOMPARE(toMenu.size(), 0);
    QCOMPARE(desk.ui->PatronDisp->text(), kPatron);
}

void TestCheckoutReserve::patronBarcode_data()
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
    // Blanks are not taken as a patron, and even with checks off these rows refuse a caret and a
    // CJK character.
    QTest::newRow("blanks, checks off") << u"0"_s << u" "_s << false;
    QTest::newRow("caret, checks off") << u"0"_s << u"2000^"_s << false;
    QTest::newRow("CJK, checks off") << u"0"_s << u"李"_s << false;
}

void TestCheckoutReserve::patronBarcode()
{
    QFETCH(QString, checkDigits);
    QFETCH(QString, barcode);
    QFETCH(bool, accepted);

    Desk desk;
    desk.ts.station.settings().setText(StationSettings::Key::UseCheckDigits, checkDigits);
    desk.open();
    // The Ok for the refusal box must be queued before the scan that raises it.
    if (!accepted) {
        desk.script.answerOk();
    }
    desk.acceptPatron(barcode);

    Ui::CheckoutReserve* ui = desk.ui;
    if (accepted) {
        QVERIFY(desk.script.asked.isEmpty());
        QCOMPARE(ui->PatronDisp->text(), barcode);
        // An accepted patron replaces the entry box and its label with the display, and enables
        // the item box.
        QVERIFY(ui->PatronEnter->isHidden());
        QVERIFY(ui->PatronEnterL->isHidden());
        QVERIFY(!ui->PatronDisp->isHidden());
        QVERIFY(!ui->PatronDispL->isHidden());
        QVERIFY(ui->CopyEnter->isEnabled());
        QCOMPARE(desk.window->focusWidget(), ui->CopyEnter);
    } else {
        // A refused barcode is named in the box and cleared from the entry, and the item box stays
        // disabled. Nothing is logged in either case.
        QCOMPARE(boxesAsked(desk.script), QStringList{okBox(barcode + u" is not a valid barcode."_s)});
        QCOMPARE(ui->PatronEnter->text(), QString());
        QVERIFY(!ui->PatronEnter->isHidden());
        QVERIFY(ui->PatronDisp->isHidden());
        QVERIFY(!ui->CopyEnter->isEnabled());
        QCOMPARE(desk.window->focusWidget(), ui->PatronEnter);
    }
    QVERIFY(!QFile::exists(desk.ts.logPath()));
}

void TestCheckoutReserve::itemBarcode_data()
{
    QTest::addColumn<QString>("checkDigits");
    QTest::addColumn<QString>("barcode");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("valid") << u"1"_s << kItemA << true;
    QTest::newRow("wrong check digit") << u"1"_s << u"30000123456787"_s << false;
    QTest::newRow("patron barcode in the item box") << u"1"_s << kPatron << false;
    QTest::newRow("empty, checks on") << u"1"_s << QString() << false;
    // Nothing, or only blanks, never becomes a record: answered as with checks on.
    QTest::newRow("empty, checks off") << u"0"_s << QString() << false;
    QTest::newRow("blanks, checks off") << u"0"_s << u"   "_s << false;
    // With checks off, text that contains a blank is accepted, but the caret, omega and C1 rows
    // below are still refused.
    QTest::newRow("any text, checks off") << u"0"_s << u"book 7"_s << true;
    QTest::newRow("caret, checks off") << u"0"_s << u"30^00"_s << false;
    QTest::newRow("omega, checks off") << u"0"_s << u"30Ω00"_s << false;
    QTest::newRow("C1 control, checks off") << u"0"_s << u"\u008530"_s << false;
}

void TestCheckoutReserve::itemBarcode()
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

    // Whether the scan is accepted or not, the item box is emptied and keeps the focus, ready for
    // the next scan.
    QCOMPARE(desk.ui->CopyEnter->text(), QString());
    QCOMPARE(desk.window->focusWidget(), desk.ui->CopyEnter);
    if (accepted) {
        QVERIFY(desk.script.asked.isEmpty());
        QCOMPARE(desk.ts.logLines(), QStringList{Desk::record(barcode)});
        QCOMPARE(listLines(desk.ui->CopyDisp), QStringList{barcode});
    } else {
        QCOMPARE(boxesAsked(desk.script), QStringList{okBox(barcode + u" is not a valid barcode."_s)});
        QVERIFY(!QFile::exists(desk.ts.logPath()));
        QCOMPARE(desk.ui->CopyDisp->count(), 0);
    }
}

void TestCheckoutReserve::duplicateItem_data()
{
    QTest::addColumn<QString>("checkDigits");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // answers holds the replies queued for the duplicate box; an empty list means no box is
    // expected.
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<int>("written");

    QTest::newRow("Yes checks it out again") << u"1"_s << kItemA << kItemA << QList{Answer::Yes} << 2;
    QTest::newRow("No discards the scan") << u"1"_s << kItemA << kItemA << QList{Answer::No} << 1;
    // "book a" and "BOOK A" differ only in letter case and count as two items, so no question is
    // asked.
    QTest::newRow("letter case makes another item")
        << u"0"_s << u"book a"_s << u"BOOK A"_s << QList<Answer>() << 2;
    // The second scan is compared with each whole list line, not with a prefix, so "a" is new next
    // to "a - b".
    QTest::newRow("the whole line is compared")
        << u"0"_s << u"a - b"_s << u"a"_s << QList<Answer>() << 2;
}

void TestCheckoutReserve::duplicateItem()
{
    QFETCH(QString, checkDigits);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QList<Answer>, answers);
    QFETCH(int, written);

    Desk desk;
    desk.ts.station.settings().setText(StationSettings::Key::UseCheckDigits, checkDigits);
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
    // first(written) picks the list lines expected. With No, written is 1, so only the first scan
    // is listed.
    QCOMPARE(listLines(desk.ui->CopyDisp), (QStringList{first, second}.first(written)));
    QCOMPARE(desk.ui->CopyEnter->text(), QString());
    QCOMPARE(desk.window->focusWidget(), desk.ui->CopyEnter);
}

void TestCheckoutReserve::nextPatronForgetsTheItems()
{
    Desk desk;
    desk.open();
    desk.acceptPatron();
    scan(desk.ui->CopyEnter, kItemA);
    QTest::mouseClick(desk.ui->NextPatron, Qt::LeftButton);

    // Next Patron clears the list and the patron and returns to the patron step. Because of that,
    // the same item scanned for kPatron2 raises no duplicate box.
    QCOMPARE(desk.ui->CopyDisp->count(), 0);
    QVERIFY(!desk.ui->PatronEnter->isHidden());
    QCOMPARE(desk.ui->PatronDisp->text(), QString());
    QVERIFY(desk.ui->PatronDisp->isHidden());
    QVERIFY(!desk.ui->CopyEnter->isEnabled());
    QCOMPARE(desk.window->focusWidget(), desk.ui->PatronEnter);

    desk.acceptPatron(kPatron2);
    scan(desk.ui->CopyEnter, kItemA);
    QVERIFY(desk.script.asked.isEmpty());
    QCOMPARE(desk.ts.logLines(),
             QStringList({Desk::record(kItemA), Desk::record(kItemA, kPatron2)}));
}

void TestCheckoutReserve::logInUse()
{
    Desk desk;
    desk.open();
    desk.acceptPatron();
    // Holds the lock on the log file as another station would, so every write attempt fails.
    LockHolder otherStation(desk.ts.logPath());
    QVERIFY(otherStation.holding());

    desk.script.answerOk();
    scan(desk.ui->CopyEnter, kItemA);
    // The screen makes five waits before it raises the in-use box. Each wait moves the test clock
    // on one second, as the stamp of the later retry shows.
    QCOMPARE(desk.ts.clock.waits, 5);
    QCOMPARE(boxesAsked(desk.script), QStringList{inUseBox()});
    QCOMPARE(desk.ts.logBytes(), QByteArray());
    // The barcode stays in the box for a retry and is not added to the list.
    QCOMPARE(desk.ui->CopyEnter->text(), kItemA);
    QCOMPARE(desk.ui->CopyDisp->count(), 0);
    QCOMPARE(desk.window->focusWidget(), desk.ui->CopyEnter);

    // The barcode stays, disabled, through Done and into the next patron's step.
    QTest::mouseClick(desk.ui->Done, Qt::LeftButton);
    QVERIFY(!desk.ui->CopyEnter->isEnabled());
    QCOMPARE(desk.ui->CopyEnter->text(), kItemA);
    desk.window->open();
    desk.acceptPatron(kPatron2);
    QCOMPARE(desk.ui->CopyEnter->text(), kItemA);

    otherStation.release();
    // Enter alone retries the kept barcode for the patron now shown. The stamp is 14:05:38: the
    // start, 14:05:33, plus the five waits.
    QTest::keyClick(desk.ui->CopyEnter, Qt::Key_Return);
    QCOMPARE(desk.script.asked.size(), 1);
    QCOMPARE(desk.ts.logLines(),
             QStringList{Desk::record(kItemA, kPatron2, u"D20010314140538001R"_s)});
    QCOMPARE(listLines(desk.ui->CopyDisp), QStringList{kItemA});
    QCOMPARE(desk.ui->CopyEnter->text(), QString());
}

void TestCheckoutReserve::recordStampedWhenWritten()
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
    // Two waits passed before the write, so the stamp is 14:05:35, two seconds after the start.
    // The stamp is the time of writing, not the time of scanning.
    QCOMPARE(desk.ts.logLines(), QStringList{Desk::record(kItemA, kPatron, u"D20010314140535001R"_s)});
}

void TestCheckoutReserve::printsNothing()
{
    Desk desk;
    desk.ts.station.settings().setCheckoutReceiptOn(true); // the main menu's box ticked
    desk.open();
    desk.acceptPatron();
    scan(desk.ui->CopyEnter, kItemA);
    QTest::mouseClick(desk.ui->NextPatron, Qt::LeftButton);
    desk.acceptPatron();
    scan(desk.ui->CopyEnter, kItemA);
    QTest::mouseClick(desk.ui->Done, Qt::LeftButton);
    // Both scans are logged, one for each patron, even with the receipt setting on.
    QCOMPARE(desk.ts.logLines().size(), 2);

    // Not even an unfinished document is left open.
    QString error;
    QVERIFY(desk.ts.printer.endDocument(&error));
    QCOMPARE(desk.ts.printer.documents.size(), 1);
    // The only document is the one ended here, and it is empty, so no patron's items reached the
    // printer.
    QVERIFY(desk.ts.printer.documents.constFirst().isEmpty());
}

void TestCheckoutReserve::focusAfterEachStep()
{
    Desk desk;
    desk.open();
    // Waits for the window to become active before any focus is compared.
    QVERIFY(QTest::qWaitForWindowActive(desk.window));
    Ui::CheckoutReserve* ui = desk.ui;
    QCOMPARE(desk.window->focusWidget(), ui->PatronEnter);

    // Three replies, in order: Ok for the refused patron "2", Ok for the refused item "3", and No
    // for the repeated kItemA.
    desk.script.answerOk().answerOk().answerNo();
    desk.acceptPatron(u"2"_s);
    QCOMPARE(desk.window->focusWidget(), ui->PatronEnter);
    desk.acceptPatron();
    QCOMPARE(desk.window->focusWidget(), ui->CopyEnter);
    scan(ui->CopyEnter, u"3"_s);
    QCOMPARE(desk.window->focusWidget(), ui->CopyEnter);
    scan(ui->CopyEnter, kItemA);
    QCOMPARE(desk.window->focusWidget(), ui->CopyEnter);
    scan(ui->CopyEnter, kItemA); // the repeat refused
    QCOMPARE(desk.window->focusWidget(), ui->CopyEnter);
    QTest::mouseClick(ui->NextPatron, Qt::LeftButton);
    QCOMPARE(desk.window->focusWidget(), ui->PatronEnter);
    // Exactly those three boxes were raised, no more.
    QCOMPARE(desk.script.asked.size(), 3);
}

void TestCheckoutReserve::listHandsFocusBack()
{
    Desk desk;
    desk.open();
    QVERIFY(QTest::qWaitForWindowActive(desk.window));

    // Before a patron is accepted, focus requested by the list stays with the patron box.
    desk.ui->CopyDisp->setFocus();
    QCOMPARE(desk.window->focusWidget(), desk.ui->PatronEnter);
    desk.acceptPatron();
    scan(desk.ui->CopyEnter, kItemA);
    // After an item is scanned, a click in the list hands focus back to the scan box and selects
    // nothing.
    QTest::mouseClick(desk.ui->CopyDisp->viewport(), Qt::LeftButton);
    QCOMPARE(desk.window->focusWidget(), desk.ui->CopyEnter);
    QVERIFY(desk.ui->CopyDisp->selectedItems().isEmpty());
}

void TestCheckoutReserve::closeBoxRunsDone()
{
    Desk desk;
    QSignalSpy toMenu(desk.open(), &ScreenWindow::returnedToMenu);
    desk.acceptPatron();
    scan(desk.ui->CopyEnter, kItemA);

    // The close box is accepted and runs Done: the menu gets one return signal, the list is
    // cleared and the patron step comes back.
    QVERIFY(desk.window->close());
    QCOMPARE(toMenu.size(), 1);
    QCOMPARE(desk.ui->CopyDisp->count(), 0);
    QVERIFY(!desk.ui->PatronEnter->isHidden());
    // The window is deleted later, not when it closes; delivering the deferred deletes is what
    // turns the QPointer null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(desk.window.isNull());

    // The next window built copies the library chosen now.
    desk.ts.station.Library = u"WEST"_s;
    desk.open();
    // The library is copied when the window is built, so the new window reports WEST and its
    // record carries WEST.
    QCOMPARE(desk.window->library(), u"WEST"_s);
    QCOMPARE(desk.window->focusWidget(), desk.ui->PatronEnter);
    desk.acceptPatron();
    scan(desk.ui->CopyEnter, kItemA);
    QVERIFY(desk.script.asked.isEmpty());
    QCOMPARE(desk.ts.logLines().constLast(),
             u"D20010314140533001R ^S01CXFFBRENLOWICK^FcNONE^FEWEST^NQ30000123456786"
             u"^UO20000987654320^OM^^O"_s);
}

QTEST_MAIN(TestCheckoutReserve)
#include "tst_checkoutreserve.moc"
