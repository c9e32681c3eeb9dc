#include "common/LockHolder.h"
#include "common/MessageScript.h"
#include "common/TestStation.h"
#include "gui/screens/CheckinReserve.h"
#include "support/MessageBoxes.h"
#include "support/WindowDriving.h"
#include "ui_CheckinReserve.h"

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

QString duplicateBox()
{
    return yesNoBox(kDuplicate, u"exclamation"_s);
}

// A reserve check-in station: settings may be changed before the window is built.
struct Desk {
    Desk() = default;
    ~Desk() { delete window.data(); }

    CheckinReserve* open()
    {
        window = new CheckinReserve(ts.station);
        ui = window->ui();
        window->open();
        return window;
    }
    static QString record(const QString& item, const QString& stamp = u"D20010314140533001R"_s)
    {
        return stamp + u" ^S01EVFFBRENLOWICK^FcNONE^FEMAIN^NQ"_s + item + u"^OM^^O"_s;
    }

    TestStation ts;
    MessageScript script;
    QPointer<CheckinReserve> window;
    Ui::CheckinReserve* ui = nullptr;
};

} // namespace

class TestCheckinReserve : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void recordsOfASession();
    void itemBarcode_data();
    void itemBarcode();
    void duplicateItem_data();
    void duplicateItem();
    void logInUse();
    void recordStampedWhenWritten();
    void printsNothing();
    void focusAfterEachStep();
    void listHandsFocusBack();
    void closeBoxRunsDone();
};

void TestCheckinReserve::recordsOfASession()
{
    Desk desk;
    StationSettings& s = desk.ts.station.settings();
    s.setText(StationSettings::Key::StationNumber, u"7"_s);
    s.setText(StationSettings::Key::StationUser, u"DESK2"_s);
    QSignalSpy toMenu(desk.open(), &ScreenWindow::returnedToMenu);
    // A library chosen after the window was loaded is not this window's.
    desk.ts.station.Library = u"WEST"_s;
    scan(desk.ui->CopyEnter, kItemA);
    desk.ts.clock.set(QDateTime(QDate(2001, 3, 14), QTime(14, 6, 10)));
    scan(desk.ui->CopyEnter, kItemB);

    // No check-in date field.
    QCOMPARE(desk.ts.logBytes(),
             "D20010314140533007R ^S01EVFFDESK2^FcNONE^FEMAIN^NQ30000123456786^OM^^O\r\n"
             "D20010314140610007R ^S01EVFFDESK2^FcNONE^FEMAIN^NQ30000123456794^OM^^O\r\n");
    QCOMPARE(listLines(desk.ui->CopyDisp), QStringList({kItemA, kItemB}));
    QCOMPARE(desk.ui->CopyEnter->text(), QString());
    QVERIFY(desk.script.asked.isEmpty());
    // Enter in the scan box pressed no button.
    QVERIFY(desk.window->isVisible());
    QCOMPARE(toMenu.size(), 0);
}

void TestCheckinReserve::itemBarcode_data()
{
    QTest::addColumn<QString>("checkDigits");
    QTest::addColumn<QString>("barcode");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("valid") << u"1"_s << kItemA << true;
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

void TestCheckinReserve::itemBarcode()
{
    QFETCH(QString, checkDigits);
    QFETCH(QString, barcode);
    QFETCH(bool, accepted);

    Desk desk;
    desk.ts.station.settings().setText(StationSettings::Key::UseCheckDigits, checkDigits);
    desk.open();
    if (!accepted) {
        desk.script.answerOk();
    }
    scan(desk.ui->CopyEnter, barcode);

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

void TestCheckinReserve::duplicateItem_data()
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
    QTest::newRow("the whole line is compared")
        << u"0"_s << u"a - b"_s << u"a"_s << QList<Answer>() << 2;
}

void TestCheckinReserve::duplicateItem()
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
    QCOMPARE(listLines(desk.ui->CopyDisp), (QStringList{first, second}.first(written)));
    QCOMPARE(desk.ui->CopyEnter->text(), QString());
    QCOMPARE(desk.window->focusWidget(), desk.ui->CopyEnter);
}

void TestCheckinReserve::logInUse()
{
    Desk desk;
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

    otherStation.release();
    QTest::keyClick(desk.ui->CopyEnter, Qt::Key_Return);
    QCOMPARE(desk.script.asked.size(), 1);
    QCOMPARE(desk.ts.logLines(), QStringList{Desk::record(kItemA, u"D20010314140538001R"_s)});
    QCOMPARE(listLines(desk.ui->CopyDisp), QStringList{kItemA});
    QCOMPARE(desk.ui->CopyEnter->text(), QString());
}

void TestCheckinReserve::recordStampedWhenWritten()
{
    Desk desk;
    desk.open();
    LockHolder otherStation(desk.ts.logPath());
    QVERIFY(otherStation.holding());
    // The other station lets go during the second wait; the third attempt writes.
    releaseDuringWait(desk.ts.clock, otherStation, 2);
    scan(desk.ui->CopyEnter, kItemA);
    QVERIFY(desk.script.asked.isEmpty());
    QCOMPARE(desk.ts.logLines(), QStringList{Desk::record(kItemA, u"D20010314140535001R"_s)});
}

void TestCheckinReserve::printsNothing()
{
    Desk desk;
    desk.ts.station.settings().setCheckinReceiptOn(true); // the main menu's box ticked
    desk.open();
    scan(desk.ui->CopyEnter, kItemA);
    scan(desk.ui->CopyEnter, kItemB);
    QTest::mouseClick(desk.ui->Done, Qt::LeftButton);
    QCOMPARE(desk.ts.logLines().size(), 2);

    // Not even an unfinished document is left open.
    QString error;
    QVERIFY(desk.ts.printer.endDocument(&error));
    QCOMPARE(desk.ts.printer.documents.size(), 1);
    QVERIFY(desk.ts.printer.documents.constFirst().isEmpty());
}

void TestCheckinReserve::focusAfterEachStep()
{
    Desk desk;
    desk.open();
    QVERIFY(QTest::qWaitForWindowActive(desk.window));
    Ui::CheckinReserve* ui = desk.ui;
    QCOMPARE(desk.window->focusWidget(), ui->CopyEnter);

    desk.script.answerOk().answerNo();
    scan(ui->CopyEnter, u"3"_s);
    QCOMPARE(desk.window->focusWidget(), ui->CopyEnter);
    scan(ui->CopyEnter, kItemA);
    QCOMPARE(desk.window->focusWidget(), ui->CopyEnter);
    scan(ui->CopyEnter, kItemA); // the repeat refused
    QCOMPARE(desk.window->focusWidget(), ui->CopyEnter);
    QCOMPARE(desk.script.asked.size(), 2);
}

void TestCheckinReserve::listHandsFocusBack()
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

void TestCheckinReserve::closeBoxRunsDone()
{
    Desk desk;
    QSignalSpy toMenu(desk.open(), &ScreenWindow::returnedToMenu);
    scan(desk.ui->CopyEnter, kItemA);

    QVERIFY(desk.window->close());
    QCOMPARE(toMenu.size(), 1);
    QCOMPARE(desk.ui->CopyDisp->count(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(desk.window.isNull());

    // The next window built copies the library chosen now and starts with an empty list.
    desk.ts.station.Library = u"WEST"_s;
    desk.open();
    QCOMPARE(desk.window->library(), u"WEST"_s);
    QCOMPARE(desk.window->focusWidget(), desk.ui->CopyEnter);
    scan(desk.ui->CopyEnter, kItemA);
    QVERIFY(desk.script.asked.isEmpty());
    QCOMPARE(desk.ts.logLines().constLast(),
             u"D20010314140533001R ^S01EVFFBRENLOWICK^FcNONE^FEWEST^NQ30000123456786^OM^^O"_s);
}

QTEST_MAIN(TestCheckinReserve)
#include "tst_checkinreserve.moc"
