// What the five scanning screens (checkout, renew, check-in, reserve checkout and reserve
// check-in) do alike, written once: each test's rows are the screens it applies to, with what
// sets a screen apart taken from its ScanningScreen description. Each screen's own test keeps
// what is its own alone.

#include "common/LockHolder.h"
#include "common/MessageScript.h"
#include "gui/platform/DeskDisplay.h"
#include "gui/screens/ScreenWindow.h"
#include "support/MessageBoxes.h"
#include "support/Receipts.h"
#include "support/ScanningScreens.h"
#include "support/WindowDriving.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace WindowTesting;
using MessageBox::Answer;

namespace {

// One row per scanning screen, in the column "screen".
void addScreenRows()
{
    QTest::addColumn<const ScanningScreen*>("screen");
    for (const ScanningScreen* screen : scanningScreens()) {
        QTest::newRow(screen->name) << screen;
    }
}

// A barcode scanned with check digits on ("1") or off ("0"), and whether it is accepted.
struct BarcodeCase {
    const char* name;
    QString checkDigits;
    QString barcode;
    bool accepted;
};

enum class BarcodeBox { Item, Patron };

// The rows of a test of the item box (on every screen) or of the patron box (on each screen
// with a patron step): each case on each screen.
void addBarcodeRows(BarcodeBox box, const QList<BarcodeCase>& cases)
{
    QTest::addColumn<const ScanningScreen*>("screen");
    QTest::addColumn<QString>("checkDigits");
    QTest::addColumn<QString>("barcode");
    QTest::addColumn<bool>("accepted");

    for (const ScanningScreen* screen : scanningScreens()) {
        if (box == BarcodeBox::Patron && !screen->patronStep) {
            continue;
        }
        for (const BarcodeCase& c : cases) {
            QTest::addRow("%s: %s", screen->name, c.name)
                << screen << c.checkDigits << c.barcode << c.accepted;
        }
    }
}

// The screens with due dates, and those with receipts.
QList<const ScanningScreen*> dueDateScreens()
{
    QList<const ScanningScreen*> screens = scanningScreens();
    screens.removeIf([](const ScanningScreen* screen) { return !screen->hasDueDates(); });
    return screens;
}

QList<const ScanningScreen*> receiptScreens()
{
    QList<const ScanningScreen*> screens = scanningScreens();
    screens.removeIf([](const ScanningScreen* screen) { return !screen->hasReceipts(); });
    return screens;
}

// A due-date option on 14 March 2001, the station's special date being 10 September 2001.
struct DueDateOption {
    const char* label;
    // Its object name and the setting value that selects it.
    QString name;
    QString value;
    QString caption;
    // The due date as the list shows it and as the record writes it.
    QString listDate;
    QString recordDate;
};

const QList<DueDateOption>& dueDateOptions()
{
    static const QList<DueDateOption> options = {
        {"one week", u"DateDue_1"_s, u"1"_s, u"One Week (21 Mar 2001)"_s, u"21 Mar 2001"_s,
         u"03/21/2001"_s},
        {"two weeks", u"DateDue_2"_s, u"2"_s, u"Two Weeks (28 Mar 2001)"_s, u"28 Mar 2001"_s,
         u"03/28/2001"_s},
        {"three weeks", u"DateDue_3"_s, u"3"_s, u"Three Weeks (4 Apr 2001)"_s, u"4 Apr 2001"_s,
         u"04/04/2001"_s},
        {"one month", u"DateDue_4"_s, u"4"_s, u"One Month (13 Apr 2001)"_s, u"13 Apr 2001"_s,
         u"04/13/2001"_s},
        {"special", u"DateSpecial"_s, u"5"_s, u"Special (10 Sep 2001)"_s, u"10 Sep 2001"_s,
         u"09/10/2001"_s},
    };
    return options;
}

// The controls Tab (forward) or Shift+Tab visits from the opening focus with the option of
// that name selected: the screen's chain in that direction up to the list, the selected option
// the only one of the five, and the opening focus last.
QStringList tabVisits(const ScanningDesk& desk, const QString& selected, bool forward)
{
    const QStringList& chain = desk.screen.tabChain;
    const qsizetype list = chain.indexOf(u"CopyDisp"_s);
    QStringList visits = forward ? chain.first(list) : chain.sliced(list + 1);
    if (!forward) {
        std::reverse(visits.begin(), visits.end());
    }
    visits.removeIf([&selected](const QString& name) {
        return name.startsWith(u"Date"_s) && name != selected;
    });
    return visits << desk.openingFocus()->objectName();
}

} // namespace

class TestScanningScreens : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void recordsOfASession_data();
    void recordsOfASession();
    void itemBarcode_data();
    void itemBarcode();
    void patronBarcode_data();
    void patronBarcode();
    void duplicateItem_data();
    void duplicateItem();
    void logInUse_data();
    void logInUse();
    void recordStampedWhenWritten_data();
    void recordStampedWhenWritten();
    void focusAfterEachStep_data();
    void focusAfterEachStep();
    void listHandsFocusBack_data();
    void listHandsFocusBack();
    void closeBoxRunsDone_data();
    void closeBoxRunsDone();
    void nextPatronForgetsTheItems_data();
    void nextPatronForgetsTheItems();
    void screensWithoutReceiptsPrintNothing_data();
    void screensWithoutReceiptsPrintNothing();
    void loadSelectsRememberedOption_data();
    void loadSelectsRememberedOption();
    void optionClickIsRemembered_data();
    void optionClickIsRemembered();
    void changeSpecialDateKeepsSelection_data();
    void changeSpecialDateKeepsSelection();
    void optionClickHandsFocusBack_data();
    void optionClickHandsFocusBack();
    void tabIntoOptionsLandsOnSelected_data();
    void tabIntoOptionsLandsOnSelected();
    void arrowKeysOnOptionsHandFocusBack_data();
    void arrowKeysOnOptionsHandFocusBack();
    void leftOverTextIsReplacedByTheNextScan_data();
    void leftOverTextIsReplacedByTheNextScan();
    void leftOverTextAfterAFailedWrite_data();
    void leftOverTextAfterAFailedWrite();
    void datesFollowMidnightOnTheScreen_data();
    void datesFollowMidnightOnTheScreen();
    void longBarcodeIsShownWholeInTheRefusal_data();
    void longBarcodeIsShownWholeInTheRefusal();
    void receipts_data();
    void receipts();
    void doneWithEmptyListPrintsNothing_data();
    void doneWithEmptyListPrintsNothing();
    void printerFailureAfterTheRecord_data();
    void printerFailureAfterTheRecord();
};

void TestScanningScreens::recordsOfASession_data()
{
    QTest::addColumn<const ScanningScreen*>("screen");
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("language");

    struct Session {
        const char* name;
        const ScanningScreen* screen;
        QByteArray log;
        QStringList lines;
    };
    QList<Session> sessions;

    // Station 7, user DESK2: the first item at 14:05:33 with the screen's date (due in three
    // weeks where there are due dates), the second 37 seconds later (due in one week).
    sessions.append({"checkout", &scanningScreen("checkout"),
                     QByteArray("D20010314140533007R ^S01CVFFDESK2^FcNONE^FEMAIN^NQ30000123456786"
                                "^CF04/04/2001^UO20000987654320^OM^^O\r\n"
                                "D20010314140610007R ^S01CVFFDESK2^FcNONE^FEMAIN^NQ30000123456794"
                                "^CF03/21/2001^UO20000987654320^OM^^O\r\n"),
                     QStringList{kItemA + u" - 4 Apr 2001"_s, kItemB + u" - 21 Mar 2001"_s}});
    sessions.append({"renew", &scanningScreen("renew"),
                     QByteArray("D20010314140533007R ^S01RVFFDESK2^FcNONE^FEMAIN^NQ30000123456786"
                                "^CF04/04/2001^OM^^O\r\n"
                                "D20010314140610007R ^S01RVFFDESK2^FcNONE^FEMAIN^NQ30000123456794"
                                "^CF03/21/2001^OM^^O\r\n"),
                     QStringList{kItemA + u" - 4 Apr 2001"_s, kItemB + u" - 21 Mar 2001"_s}});
    sessions.append({"check-in", &scanningScreen("check-in"),
                     QByteArray("D20010314140533007R ^S01EVFFDESK2^FcNONE^FEMAIN^NQ30000123456786"
                                "^CO03/14/2001^OM^^O\r\n"
                                "D20010314140610007R ^S01EVFFDESK2^FcNONE^FEMAIN^NQ30000123456794"
                                "^CO03/14/2001^OM^^O\r\n"),
                     QStringList{kItemA + u" - 14 Mar 2001"_s, kItemB + u" - 14 Mar 2001"_s}});
    sessions.append({"reserve checkout", &scanningScreen("reserve checkout"),
                     QByteArray("D20010314140533007R ^S01CXFFDESK2^FcNONE^FEMAIN^NQ30000123456786"
                                "^UO20000987654320^OM^^O\r\n"
                                "D20010314140610007R ^S01CXFFDESK2^FcNONE^FEMAIN^NQ30000123456794"
                                "^UO20000987654320^OM^^O\r\n"),
                     QStringList{kItemA, kItemB}});
    // No check-in date field.
    sessions.append(
        {"reserve check-in", &scanningScreen("reserve check-in"),
         QByteArray("D20010314140533007R ^S01EVFFDESK2^FcNONE^FEMAIN^NQ30000123456786^OM^^O\r\n"
                    "D20010314140610007R ^S01EVFFDESK2^FcNONE^FEMAIN^NQ30000123456794^OM^^O\r\n"),
         QStringList{kItemA, kItemB}});

    // Each session in English and on a German desk: the language changes no byte of a record
    // and no date of the list, which follow the locale.
    for (const Session& session : sessions) {
        for (const QString& language : {u"en"_s, u"de"_s}) {
            QTest::addRow("%s, %s", session.name, qPrintable(language))
                << session.screen << session.log << session.lines << language;
        }
    }
}

void TestScanningScreens::recordsOfASession()
{
    QFETCH(const ScanningScreen*, screen);
    QFETCH(QByteArray, log);
    QFETCH(QStringList, lines);
    QFETCH(QString, language);

    DeskDisplay display({});
    QVERIFY(display.useLanguage(language));
    ScanningDesk desk(*screen);
    StationSettings& s = desk.ts.station.settings();
    s.setText(StationSettings::Key::StationNumber, u"7"_s);
    s.setText(StationSettings::Key::StationUser, u"DESK2"_s);
    if (screen->hasDueDates()) {
        s.setText(*screen->dueDateSetting, u"3"_s);
    } else {
        // The due dates of the other screens play no part here.
        s.setText(StationSettings::Key::CheckoutDate, u"1"_s);
        s.setText(StationSettings::Key::RenewDate, u"1"_s);
    }
    QSignalSpy toMenu(desk.open(), &ScreenWindow::returnedToMenu);
    QCOMPARE(desk.button(u"Done"_s)->text(), language == u"de"_s ? u"&Fertig"_s : u"&Done"_s);
    // A library chosen after the window was loaded is not this window's.
    desk.ts.station.setLibrary(u"WEST"_s);
    if (!screen->dateLabel.isEmpty()) {
        QCOMPARE(desk.dateLabel()->text(), u"14 Mar 2001"_s);
    }
    desk.startItems();
    scan(desk.scanBox(), kItemA);
    if (screen->hasDueDates()) {
        clickOption(desk.option(u"DateDue_1"_s));
    }
    desk.ts.clock.set(QDateTime(QDate(2001, 3, 14), QTime(14, 6, 10)));
    scan(desk.scanBox(), kItemB);

    QCOMPARE(desk.ts.logBytes(), log);
    QCOMPARE(listLines(desk.list()), lines);
    QCOMPARE(desk.scanBox()->text(), QString());
    QVERIFY(desk.script.asked.isEmpty());
    // Enter in the scan box pressed no button.
    QVERIFY(desk.window->isVisible());
    QCOMPARE(toMenu.size(), 0);
    if (screen->patronStep) {
        QCOMPARE(desk.patronShown()->text(), kDeskPatron);
    }
}

void TestScanningScreens::itemBarcode_data()
{
    addBarcodeRows(
        BarcodeBox::Item,
        {
            {"valid", u"1"_s, kItemA, true},
            {"blank inside, valid", u"1"_s, u"3 000012345671"_s, true},
            {"wrong check digit", u"1"_s, u"30000123456787"_s, false},
            {"patron barcode in the item box", u"1"_s, kDeskPatron, false},
            {"13 characters", u"1"_s, kItemA.left(13), false},
            {"15 characters", u"1"_s, kItemA + u"6"_s, false},
            {"leading blank", u"1"_s, u" 3000012345678"_s, false},
            {"empty, checks on", u"1"_s, QString(), false},
            // Nothing, or only blanks, never becomes a record: answered as with checks on.
            {"empty, checks off", u"0"_s, QString(), false},
            {"one blank, checks off", u"0"_s, u" "_s, false},
            {"blanks, checks off", u"0"_s, u"   "_s, false},
            {"any text, checks off", u"0"_s, u"book 7"_s, true},
            {"caret, checks off", u"0"_s, u"30^00"_s, false},
            {"caret alone, checks off", u"0"_s, u"^"_s, false},
            // Refused at entry, not at the write: the box is emptied, so Enter cannot repeat a
            // failure.
            {"omega alone, checks off", u"0"_s, u"Ω"_s, false},
            {"omega inside, checks off", u"0"_s, u"30Ω00"_s, false},
            {"omega at the end, checks off", u"0"_s, u"3000Ω"_s, false},
            {"CJK, checks off", u"0"_s, u"李"_s, false},
            {"C1 control first, checks off", u"0"_s, u"\u008530"_s, false},
            {"C1 control inside, checks off", u"0"_s, u"30\u008100"_s, false},
            {"C1 control at the end, checks off", u"0"_s, u"30\u009D"_s, false},
        });
}

void TestScanningScreens::itemBarcode()
{
    QFETCH(const ScanningScreen*, screen);
    QFETCH(QString, checkDigits);
    QFETCH(QString, barcode);
    QFETCH(bool, accepted);

    ScanningDesk desk(*screen);
    desk.ts.station.settings().setText(StationSettings::Key::UseCheckDigits, checkDigits);
    desk.setReceipts(true);
    desk.open();
    desk.startItems();
    const qsizetype documentsBefore = desk.ts.printer.documents.size();
    QCOMPARE(documentsBefore, screen->patronDocuments);
    if (!accepted) {
        desk.script.answerOk();
    }
    scan(desk.scanBox(), barcode);

    QCOMPARE(desk.scanBox()->text(), QString());
    QCOMPARE(desk.window->focusWidget(), desk.scanBox());
    if (accepted) {
        QVERIFY(desk.script.asked.isEmpty());
        QCOMPARE(desk.ts.logLines(), QStringList{desk.record(barcode)});
        QCOMPARE(listLines(desk.list()), QStringList{desk.listLine(barcode)});
        QCOMPARE(desk.ts.printer.documents.size(), documentsBefore + screen->firstItemDocuments());
    } else {
        QCOMPARE(boxesAsked(desk.script),
                 QStringList{okBox(barcode + u" is not a valid barcode."_s)});
        QVERIFY(!QFile::exists(desk.ts.logPath()));
        QCOMPARE(desk.list()->count(), 0);
        // A refused barcode opens no receipt and adds nothing to one.
        QCOMPARE(desk.ts.printer.documents.size(), documentsBefore);
    }
}

void TestScanningScreens::patronBarcode_data()
{
    addBarcodeRows(BarcodeBox::Patron,
                   {
                       {"valid", u"1"_s, kDeskPatron, true},
                       {"wrong check digit", u"1"_s, u"20000987654321"_s, false},
                       {"item barcode in the patron box", u"1"_s, kItemA, false},
                       {"empty, checks on", u"1"_s, QString(), false},
                       // Nothing, or only blanks, is never a patron: answered as with checks on.
                       {"empty, checks off", u"0"_s, QString(), false},
                       {"one blank, checks off", u"0"_s, u" "_s, false},
                       {"blanks, checks off", u"0"_s, u"   "_s, false},
                       {"any text, checks off", u"0"_s, u"guest 1"_s, true},
                       {"markup, checks off", u"0"_s, u"<b>P&1</b>"_s, true},
                       {"caret, checks off", u"0"_s, u"2000^"_s, false},
                       {"omega, checks off", u"0"_s, u"2000Ω"_s, false},
                       {"CJK, checks off", u"0"_s, u"李"_s, false},
                       {"C1 control, checks off", u"0"_s, u"2000\u0090"_s, false},
                   });
}

void TestScanningScreens::patronBarcode()
{
    QFETCH(const ScanningScreen*, screen);
    QFETCH(QString, checkDigits);
    QFETCH(QString, barcode);
    QFETCH(bool, accepted);

    ScanningDesk desk(*screen);
    desk.ts.station.settings().setText(StationSettings::Key::UseCheckDigits, checkDigits);
    desk.setReceipts(true);
    desk.open();
    if (!accepted) {
        desk.script.answerOk();
    }
    desk.acceptPatron(barcode);

    const auto* patronLabel = control<QLabel>(desk.window, u"PatronEnterL"_s);
    const auto* shownLabel = control<QLabel>(desk.window, u"PatronDispL"_s);
    if (accepted) {
        QVERIFY(desk.script.asked.isEmpty());
        QCOMPARE(desk.patronShown()->text(), barcode);
        // Shown as the text it is: "<b>P&1</b>" is no bold "P&1".
        QCOMPARE(desk.patronShown()->textFormat(), Qt::PlainText);
        QVERIFY(desk.patronBox()->isHidden());
        QVERIFY(patronLabel->isHidden());
        QVERIFY(!desk.patronShown()->isHidden());
        QVERIFY(!shownLabel->isHidden());
        QVERIFY(desk.scanBox()->isEnabled());
        QCOMPARE(desk.window->focusWidget(), desk.scanBox());
        QCOMPARE(desk.ts.printer.documents.size(), screen->patronDocuments);
    } else {
        QCOMPARE(boxesAsked(desk.script),
                 QStringList{okBox(barcode + u" is not a valid barcode."_s)});
        QCOMPARE(desk.patronBox()->text(), QString());
        QVERIFY(!desk.patronBox()->isHidden());
        QVERIFY(desk.patronShown()->isHidden());
        QCOMPARE(desk.patronShown()->text(), QString());
        QVERIFY(!desk.scanBox()->isEnabled());
        QCOMPARE(desk.window->focusWidget(), desk.patronBox());
        QVERIFY(desk.ts.printer.documents.isEmpty());
    }
    QVERIFY(!QFile::exists(desk.ts.logPath()));
}

void TestScanningScreens::duplicateItem_data()
{
    QTest::addColumn<const ScanningScreen*>("screen");
    QTest::addColumn<QString>("checkDigits");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<int>("written");

    for (const ScanningScreen* screen : scanningScreens()) {
        const char* name = screen->name;
        QTest::addRow("%s: Yes writes it again", name)
            << screen << u"1"_s << kItemA << kItemA << QList{Answer::Yes} << 2;
        QTest::addRow("%s: No discards the scan", name)
            << screen << u"1"_s << kItemA << kItemA << QList{Answer::No} << 1;
        QTest::addRow("%s: letter case makes another item", name)
            << screen << u"0"_s << u"book a"_s << u"BOOK A"_s << QList<Answer>() << 2;
        QTest::addRow("%s: barcode with blanks around it twice", name)
            << screen << u"0"_s << u" book 7 "_s << u" book 7 "_s << QList{Answer::Yes} << 2;
        // A list line "barcode - date" is compared by its barcode part; a line of a barcode
        // alone as a whole.
        if (!screen->listDate.isEmpty()) {
            QTest::addRow("%s: only the part before \" - \" is compared", name)
                << screen << u"0"_s << u"a - b"_s << u"a"_s << QList{Answer::No} << 1;
        } else {
            QTest::addRow("%s: the whole line is compared", name)
                << screen << u"0"_s << u"a - b"_s << u"a"_s << QList<Answer>() << 2;
        }
    }
}

void TestScanningScreens::duplicateItem()
{
    QFETCH(const ScanningScreen*, screen);
    QFETCH(QString, checkDigits);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QList<Answer>, answers);
    QFETCH(int, written);

    ScanningDesk desk(*screen);
    desk.ts.station.settings().setText(StationSettings::Key::UseCheckDigits, checkDigits);
    desk.ts.station.settings().setText(StationSettings::Key::ImmediatePrint, u"0"_s);
    desk.setReceipts(true);
    desk.open();
    desk.startItems();
    scan(desk.scanBox(), first);
    // Another due date does not make another item.
    QString secondListDate;
    QString secondRecordDate;
    if (screen->hasDueDates()) {
        clickOption(desk.option(u"DateDue_1"_s));
        secondListDate = u"21 Mar 2001"_s;
        secondRecordDate = u"03/21/2001"_s;
    }
    for (Answer answer : answers) {
        desk.script.answer(answer);
    }
    scan(desk.scanBox(), second);

    QStringList expectedBoxes;
    if (!answers.isEmpty()) {
        expectedBoxes.append(desk.duplicateBox());
    }
    QCOMPARE(boxesAsked(desk.script), expectedBoxes);
    QCOMPARE(
        desk.ts.logLines(),
        (QStringList{desk.record(first), desk.record(second, {.date = secondRecordDate})}.first(
            written)));
    QCOMPARE(
        listLines(desk.list()),
        (QStringList{desk.listLine(first), desk.listLine(second, secondListDate)}.first(written)));
    QCOMPARE(desk.scanBox()->text(), QString());
    QCOMPARE(desk.window->focusWidget(), desk.scanBox());

    // The receipt counts every item written.
    if (screen->receiptTotal) {
        QTest::mouseClick(desk.button(screen->receiptEnd), Qt::LeftButton);
        QCOMPARE(desk.ts.printer.documents.size(), 1);
        QVERIFY(printed(desk.ts.printer)
                    .constFirst()
                    .contains(u"TOTAL ITEMS: "_s + QString::number(written) + u" ¦"_s));
    }
}

void TestScanningScreens::logInUse_data()
{
    QTest::addColumn<const ScanningScreen*>("screen");
    // On a screen with a patron step, the button pressed before the retry, the next patron's
    // step following it.
    QTest::addColumn<QString>("leaveWith");

    for (const ScanningScreen* screen : scanningScreens()) {
        if (screen->patronStep) {
            QTest::addRow("%s, Next Patron before the retry", screen->name)
                << screen << u"NextPatron"_s;
            QTest::addRow("%s, Done and opened again before the retry", screen->name)
                << screen << u"Done"_s;
        } else {
            QTest::newRow(screen->name) << screen << QString();
        }
    }
}

void TestScanningScreens::logInUse()
{
    QFETCH(const ScanningScreen*, screen);
    QFETCH(QString, leaveWith);

    ScanningDesk desk(*screen);
    // Receipts on where the first item prints the header: the failed write and the retry show
    // when it goes out.
    const bool headerAtItem = screen->header == ScanningScreen::Header::AtFirstItem;
    desk.setReceipts(headerAtItem);
    desk.open();
    desk.startItems();
    LockHolder otherStation(desk.ts.logPath());
    QVERIFY2(otherStation.holding(), qPrintable(otherStation.whyNot()));

    desk.script.answerOk();
    scan(desk.scanBox(), kItemA);
    QCOMPARE(desk.ts.clock.waits, 5);
    QCOMPARE(boxesAsked(desk.script), QStringList{inUseBox()});
    QCOMPARE(desk.ts.logBytes(), QByteArray());
    QCOMPARE(desk.scanBox()->text(), kItemA);
    QCOMPARE(desk.list()->count(), 0);
    QCOMPARE(desk.window->focusWidget(), desk.scanBox());
    if (headerAtItem) {
        // The header went out before the write was tried.
        QCOMPARE(printed(desk.ts.printer), QStringList{documentLine(desk.receiptHeader())});
    }

    QString patron = kDeskPatron;
    if (!leaveWith.isEmpty()) {
        // The barcode stays, disabled, through the button and into the next patron's step.
        QTest::mouseClick(desk.button(leaveWith), Qt::LeftButton);
        QVERIFY(!desk.scanBox()->isEnabled());
        QCOMPARE(desk.scanBox()->text(), kItemA);
        if (leaveWith == u"Done"_s) {
            QVERIFY(desk.window->isHidden());
            desk.window->open();
        }
        patron = kPatron2;
        desk.acceptPatron(patron);
        QCOMPARE(desk.scanBox()->text(), kItemA);
    }

    otherStation.release();
    QTest::keyClick(desk.scanBox(), Qt::Key_Return);
    QCOMPARE(desk.script.asked.size(), 1);
    QCOMPARE(
        desk.ts.logLines(),
        QStringList{desk.record(kItemA, {.patron = patron, .stamp = u"D20010314140538001R"_s})});
    QCOMPARE(listLines(desk.list()), QStringList{desk.listLine(kItemA)});
    QCOMPARE(desk.scanBox()->text(), QString());

    if (headerAtItem) {
        // The list was still empty at the retry, so the header is printed a second time.
        const QStringList expected = QStringList{documentLine(desk.receiptHeader()),
                                                 documentLine(desk.receiptHeader(u"14:05:38"_s))} +
                                     bodyDocuments(screen->itemLines(kItemA));
        QCOMPARE(printed(desk.ts.printer), expected);
    }
}

void TestScanningScreens::recordStampedWhenWritten_data()
{
    addScreenRows();
}

void TestScanningScreens::recordStampedWhenWritten()
{
    QFETCH(const ScanningScreen*, screen);

    ScanningDesk desk(*screen);
    desk.open();
    desk.startItems();
    LockHolder otherStation(desk.ts.logPath());
    QVERIFY2(otherStation.holding(), qPrintable(otherStation.whyNot()));
    // The other station lets go during the second wait; the third attempt writes.
    releaseDuringWait(desk.ts.clock, otherStation, 2);
    scan(desk.scanBox(), kItemA);
    QVERIFY(desk.script.asked.isEmpty());
    QCOMPARE(desk.ts.logLines(),
             QStringList{desk.record(kItemA, {.stamp = u"D20010314140535001R"_s})});
}

void TestScanningScreens::focusAfterEachStep_data()
{
    addScreenRows();
}

void TestScanningScreens::focusAfterEachStep()
{
    QFETCH(const ScanningScreen*, screen);

    ScanningDesk desk(*screen);
    desk.open();
    QVERIFY(QTest::qWaitForWindowActive(desk.window));
    QCOMPARE(desk.window->focusWidget(), desk.openingFocus());

    int boxes = 0;
    if (screen->patronStep) {
        desk.script.answerOk();
        ++boxes;
        desk.acceptPatron(u"2"_s);
        QCOMPARE(desk.window->focusWidget(), desk.patronBox());
        if (screen->hasDueDates()) {
            clickOption(desk.option(u"DateDue_2"_s));
            QCOMPARE(desk.window->focusWidget(), desk.patronBox());
        }
        desk.acceptPatron();
        QCOMPARE(desk.window->focusWidget(), desk.scanBox());
    }

    desk.script.answerOk().answerNo();
    boxes += 2;
    scan(desk.scanBox(), u"3"_s);
    QCOMPARE(desk.window->focusWidget(), desk.scanBox());
    scan(desk.scanBox(), kItemA);
    QCOMPARE(desk.window->focusWidget(), desk.scanBox());
    scan(desk.scanBox(), kItemA); // the repeat refused
    QCOMPARE(desk.window->focusWidget(), desk.scanBox());
    if (screen->hasDueDates()) {
        for (const QString& name : {u"DateDue_1"_s, u"DateDue_2"_s, u"DateSpecial"_s}) {
            clickOption(desk.option(name));
            QCOMPARE(desk.window->focusWidget(), desk.scanBox());
        }
    }
    if (screen->hasDueDates() || !screen->dateLabel.isEmpty()) {
        QVERIFY(desk.changeDate(u"Day_1"_s));
        QCOMPARE(desk.window->focusWidget(), desk.scanBox());
    }
    if (screen->patronStep) {
        QTest::mouseClick(desk.button(u"NextPatron"_s), Qt::LeftButton);
        QCOMPARE(desk.window->focusWidget(), desk.patronBox());
    }
    QCOMPARE(desk.script.asked.size(), boxes);

    // Done leaves the focus on the Done button; a scan right after the next opening must
    // still land in the box the screen starts with.
    QPushButton* done = desk.button(u"Done"_s);
    done->setFocus();
    QTest::mouseClick(done, Qt::LeftButton);
    QVERIFY(!desk.window->isVisible());
    desk.window->open();
    QCOMPARE(desk.window->focusWidget(), desk.openingFocus());
}

void TestScanningScreens::listHandsFocusBack_data()
{
    addScreenRows();
}

void TestScanningScreens::listHandsFocusBack()
{
    QFETCH(const ScanningScreen*, screen);

    ScanningDesk desk(*screen);
    desk.open();
    QVERIFY(QTest::qWaitForWindowActive(desk.window));

    // Before any item, to the box the screen starts with.
    desk.list()->setFocus();
    QCOMPARE(desk.window->focusWidget(), desk.openingFocus());
    desk.startItems();
    scan(desk.scanBox(), kItemA);
    desk.list()->setFocus();
    QCOMPARE(desk.window->focusWidget(), desk.scanBox());
    QTest::mouseClick(desk.list()->viewport(), Qt::LeftButton);
    QCOMPARE(desk.window->focusWidget(), desk.scanBox());
    QVERIFY(desk.list()->selectedItems().isEmpty());
}

void TestScanningScreens::closeBoxRunsDone_data()
{
    QTest::addColumn<const ScanningScreen*>("screen");
    // Screens with due dates: the option remembered when the next window is built, and its
    // name.
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<QString>("rememberedOption");
    // The date field of the record the next window writes on 15 March 2001.
    QTest::addColumn<QString>("recordDate");

    for (const ScanningScreen* screen : scanningScreens()) {
        if (screen->hasDueDates()) {
            QTest::addRow("%s, two weeks remembered", screen->name)
                << screen << u"2"_s << u"DateDue_2"_s << u"03/29/2001"_s;
            QTest::addRow("%s, special remembered", screen->name)
                << screen << u"5"_s << u"DateSpecial"_s << u"05/01/2001"_s;
        } else if (!screen->dateLabel.isEmpty()) {
            QTest::newRow(screen->name) << screen << QString() << QString() << u"03/15/2001"_s;
        } else {
            QTest::newRow(screen->name) << screen << QString() << QString() << QString();
        }
    }
}

void TestScanningScreens::closeBoxRunsDone()
{
    QFETCH(const ScanningScreen*, screen);
    QFETCH(QString, remembered);
    QFETCH(QString, rememberedOption);
    QFETCH(QString, recordDate);

    ScanningDesk desk(*screen);
    desk.ts.station.settings().setText(StationSettings::Key::ImmediatePrint, u"0"_s);
    desk.setReceipts(true);
    QSignalSpy toMenu(desk.open(), &ScreenWindow::returnedToMenu);
    desk.startItems();
    scan(desk.scanBox(), kItemA);
    if (!screen->dateLabel.isEmpty()) {
        // A back-dated check-in date goes with the window.
        QVERIFY(desk.changeDate(u"Week_1"_s));
        QCOMPARE(desk.dateLabel()->text(), u"7 Mar 2001"_s);
    }

    QVERIFY(desk.window->close());
    QCOMPARE(toMenu.size(), 1);
    // Done's steps ran: the list emptied, the patron step back, the receipt ended.
    QCOMPARE(desk.list()->count(), 0);
    if (screen->patronStep) {
        QVERIFY(!desk.patronBox()->isHidden());
    }
    if (screen->hasReceipts()) {
        QList<BodyLine> body;
        if (screen->header == ScanningScreen::Header::AtPatron) {
            body += checkoutPatronLines(kDeskPatron);
        }
        body += screen->itemLines(kItemA);
        if (screen->receiptTotal) {
            body += totalLines(1);
        }
        QCOMPARE(printed(desk.ts.printer), receiptDocuments(false, desk.receiptHeader(), body));
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(desk.window.isNull());

    // The next window built loads afresh: today's dates, the library chosen now, the
    // remembered option, the special date as it is now.
    desk.ts.clock.set(QDateTime(QDate(2001, 3, 15), QTime(9, 0)));
    desk.ts.station.setLibrary(u"WEST"_s);
    if (screen->hasDueDates()) {
        desk.ts.station.settings().setText(*screen->dueDateSetting, remembered);
        desk.ts.station.setSpecialDate(QDate(2001, 5, 1));
    }
    desk.open();
    QCOMPARE(desk.window->library(), u"WEST"_s);
    QCOMPARE(desk.list()->count(), 0);
    QCOMPARE(desk.window->focusWidget(), desk.openingFocus());
    if (screen->hasDueDates()) {
        QCOMPARE(desk.option(u"DateDue_1"_s)->text(), u"One Week (22 Mar 2001)"_s);
        QCOMPARE(desk.option(u"DateDue_4"_s)->text(), u"One Month (14 Apr 2001)"_s);
        QCOMPARE(desk.option(u"DateSpecial"_s)->text(), u"Special (1 May 2001)"_s);
        QVERIFY(desk.option(rememberedOption)->isChecked());
    }
    if (!screen->dateLabel.isEmpty()) {
        QCOMPARE(desk.dateLabel()->text(), u"15 Mar 2001"_s);
    }
    desk.startItems();
    scan(desk.scanBox(), kItemA);
    QVERIFY(desk.script.asked.isEmpty());
    QCOMPARE(desk.ts.logLines().constLast(), desk.record(kItemA, {.date = recordDate,
                                                                  .stamp = u"D20010315090000001R"_s,
                                                                  .library = u"WEST"_s}));
}

void TestScanningScreens::nextPatronForgetsTheItems_data()
{
    QTest::addColumn<const ScanningScreen*>("screen");
    for (const ScanningScreen* screen : scanningScreens()) {
        if (screen->patronStep) {
            QTest::newRow(screen->name) << screen;
        }
    }
}

void TestScanningScreens::nextPatronForgetsTheItems()
{
    QFETCH(const ScanningScreen*, screen);

    ScanningDesk desk(*screen);
    desk.open();
    desk.acceptPatron();
    scan(desk.scanBox(), kItemA);
    QTest::mouseClick(desk.button(u"NextPatron"_s), Qt::LeftButton);

    QCOMPARE(desk.list()->count(), 0);
    QVERIFY(!desk.patronBox()->isHidden());
    QCOMPARE(desk.patronShown()->text(), QString());
    QVERIFY(desk.patronShown()->isHidden());
    QVERIFY(!desk.scanBox()->isEnabled());
    QCOMPARE(desk.window->focusWidget(), desk.patronBox());

    // The same item for the next patron asks nothing.
    desk.acceptPatron(kPatron2);
    scan(desk.scanBox(), kItemA);
    QVERIFY(desk.script.asked.isEmpty());
    QCOMPARE(desk.ts.logLines(),
             QStringList({desk.record(kItemA), desk.record(kItemA, {.patron = kPatron2})}));
}

void TestScanningScreens::screensWithoutReceiptsPrintNothing_data()
{
    QTest::addColumn<const ScanningScreen*>("screen");
    for (const ScanningScreen* screen : scanningScreens()) {
        if (!screen->hasReceipts()) {
            QTest::newRow(screen->name) << screen;
        }
    }
}

void TestScanningScreens::screensWithoutReceiptsPrintNothing()
{
    QFETCH(const ScanningScreen*, screen);

    ScanningDesk desk(*screen);
    // Every receipt box of the main menu ticked.
    StationSettings& s = desk.ts.station.settings();
    s.setCheckinReceiptOn(true);
    s.setCheckoutReceiptOn(true);
    s.setRenewReceiptOn(true);
    desk.setReceipts(true);
    desk.open();
    if (screen->patronStep) {
        desk.acceptPatron();
        scan(desk.scanBox(), kItemA);
        QTest::mouseClick(desk.button(u"NextPatron"_s), Qt::LeftButton);
        desk.acceptPatron(kPatron2);
        scan(desk.scanBox(), kItemA);
    } else {
        scan(desk.scanBox(), kItemA);
        scan(desk.scanBox(), kItemB);
    }
    QTest::mouseClick(desk.button(u"Done"_s), Qt::LeftButton);
    QCOMPARE(desk.ts.logLines().size(), 2);

    // Not even an unfinished document is left open.
    QString error;
    QVERIFY(desk.ts.printer.endDocument(&error));
    QCOMPARE(desk.ts.printer.documents.size(), 1);
    QVERIFY(desk.ts.printer.documents.constFirst().isEmpty());
}

void TestScanningScreens::loadSelectsRememberedOption_data()
{
    QTest::addColumn<const ScanningScreen*>("screen");
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("recordDate");

    for (const ScanningScreen* screen : dueDateScreens()) {
        for (const DueDateOption& o : dueDateOptions()) {
            QTest::addRow("%s, %s: %s", screen->name, qPrintable(o.value), o.label)
                << screen << o.value << o.name << o.recordDate;
        }
    }
}

void TestScanningScreens::loadSelectsRememberedOption()
{
    QFETCH(const ScanningScreen*, screen);
    QFETCH(QString, remembered);
    QFETCH(QString, option);
    QFETCH(QString, recordDate);

    ScanningDesk desk(*screen);
    const StationSettings::Key setting = *screen->dueDateSetting;
    desk.ts.station.settings().setText(setting, remembered);
    desk.open();
    QVERIFY(desk.option(option)->isChecked());
    QCOMPARE(desk.ts.station.settings().text(setting), remembered);
    QCOMPARE(desk.window->focusWidget(), desk.openingFocus());
    for (const DueDateOption& o : dueDateOptions()) {
        QCOMPARE(desk.option(o.name)->text(), o.caption);
    }

    desk.startItems();
    scan(desk.scanBox(), kItemA);
    QCOMPARE(desk.ts.logLines(), QStringList{desk.record(kItemA, {.date = recordDate})});
}

void TestScanningScreens::optionClickIsRemembered_data()
{
    QTest::addColumn<const ScanningScreen*>("screen");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<QString>("listDate");

    // Every option but one month, the one the station starts with.
    for (const ScanningScreen* screen : dueDateScreens()) {
        for (const DueDateOption& o : dueDateOptions()) {
            if (o.value != u"4"_s) {
                QTest::addRow("%s, %s", screen->name, o.label)
                    << screen << o.name << o.value << o.listDate;
            }
        }
    }
}

void TestScanningScreens::optionClickIsRemembered()
{
    QFETCH(const ScanningScreen*, screen);
    QFETCH(QString, option);
    QFETCH(QString, remembered);
    QFETCH(QString, listDate);

    ScanningDesk desk(*screen);
    const StationSettings::Key setting = *screen->dueDateSetting;
    desk.open();
    desk.startItems();
    scan(desk.scanBox(), kItemA);
    clickOption(desk.option(option));
    QCOMPARE(desk.ts.station.settings().text(setting), remembered);
    QCOMPARE(desk.window->focusWidget(), desk.scanBox());
    scan(desk.scanBox(), kItemB);

    // Each item takes the option selected when it was scanned.
    QCOMPARE(listLines(desk.list()),
             QStringList({desk.listLine(kItemA), desk.listLine(kItemB, listDate)}));

    // And back to one month.
    clickOption(desk.option(u"DateDue_4"_s));
    QCOMPARE(desk.ts.station.settings().text(setting), u"4"_s);
}

void TestScanningScreens::changeSpecialDateKeepsSelection_data()
{
    QTest::addColumn<const ScanningScreen*>("screen");
    // The option picked in the due-date chooser, and the special date it gives, as the
    // caption and the record show it.
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("recordDate");

    for (const ScanningScreen* screen : dueDateScreens()) {
        QTest::addRow("%s, in two days", screen->name)
            << screen << u"Day_2"_s << u"Special (16 Mar 2001)"_s << u"03/16/2001"_s;
        QTest::addRow("%s, in five weeks", screen->name)
            << screen << u"Week_5"_s << u"Special (18 Apr 2001)"_s << u"04/18/2001"_s;
    }
}

void TestScanningScreens::changeSpecialDateKeepsSelection()
{
    QFETCH(const ScanningScreen*, screen);
    QFETCH(QString, choice);
    QFETCH(QString, caption);
    QFETCH(QString, recordDate);

    ScanningDesk desk(*screen);
    const StationSettings::Key setting = *screen->dueDateSetting;
    desk.ts.station.settings().setText(setting, u"1"_s);
    desk.open();

    QVERIFY(desk.changeDate(choice));

    QCOMPARE(desk.option(u"DateSpecial"_s)->text(), caption);
    QVERIFY(desk.option(u"DateDue_1"_s)->isChecked());
    QCOMPARE(desk.ts.station.settings().text(setting), u"1"_s);
    QCOMPARE(desk.window->focusWidget(), desk.openingFocus());

    desk.startItems();
    scan(desk.scanBox(), kItemA);
    clickOption(desk.option(u"DateSpecial"_s));
    scan(desk.scanBox(), kItemB);
    QCOMPARE(desk.ts.logLines(), QStringList({desk.record(kItemA, {.date = u"03/21/2001"_s}),
                                              desk.record(kItemB, {.date = recordDate})}));
}

void TestScanningScreens::optionClickHandsFocusBack_data()
{
    QTest::addColumn<const ScanningScreen*>("screen");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("selectedBefore");
    QTest::addColumn<QString>("recordDate");

    // Each option clicked when it is already selected and when it is not.
    for (const ScanningScreen* screen : dueDateScreens()) {
        for (const DueDateOption& o : dueDateOptions()) {
            for (const bool selected : {true, false}) {
                QTest::addRow("%s, %s, %s", screen->name, qPrintable(o.name),
                              selected ? "selected" : "not selected")
                    << screen << o.name << o.value << selected << o.recordDate;
            }
        }
    }
}

void TestScanningScreens::optionClickHandsFocusBack()
{
    QFETCH(const ScanningScreen*, screen);
    QFETCH(QString, option);
    QFETCH(QString, value);
    QFETCH(bool, selectedBefore);
    QFETCH(QString, recordDate);

    ScanningDesk desk(*screen);
    const StationSettings::Key setting = *screen->dueDateSetting;
    // Selected by the load, or another option is (One Month, or One Week for One Month).
    desk.ts.station.settings().setText(
        setting, selectedBefore ? value : (value == u"4"_s ? u"1"_s : u"4"_s));
    desk.open();
    QVERIFY(QTest::qWaitForWindowActive(desk.window));
    auto* button = desk.option(option);
    QCOMPARE(button->isChecked(), selectedBefore);

    if (screen->patronStep) {
        // While no patron is accepted, the focus goes to the patron box: the patron scan
        // lands.
        clickOption(button);
        QCOMPARE(QApplication::focusWidget(), desk.patronBox());
        scanIntoFocus(kDeskPatron);
        QCOMPARE(desk.patronShown()->text(), kDeskPatron);
        // The option is selected by now, and clicked again.
        QVERIFY(button->isChecked());
    }

    // Then to the item box.
    clickOption(button);
    QCOMPARE(QApplication::focusWidget(), desk.scanBox());
    QCOMPARE(desk.ts.station.settings().text(setting), value);
    scanIntoFocus(kItemA);
    QCOMPARE(desk.ts.logLines(), QStringList{desk.record(kItemA, {.date = recordDate})});
    QVERIFY(desk.script.asked.isEmpty());
}

void TestScanningScreens::tabIntoOptionsLandsOnSelected_data()
{
    QTest::addColumn<const ScanningScreen*>("screen");
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<QString>("selected");
    // An option other than the remembered one, clicked afterwards.
    QTest::addColumn<QString>("other");

    for (const ScanningScreen* screen : dueDateScreens()) {
        for (const DueDateOption& o : dueDateOptions()) {
            QTest::addRow("%s, %s", screen->name, o.label)
                << screen << o.value << o.name
                << (o.value == u"2"_s ? u"DateDue_3"_s : u"DateDue_2"_s);
        }
    }
}

void TestScanningScreens::tabIntoOptionsLandsOnSelected()
{
    QFETCH(const ScanningScreen*, screen);
    QFETCH(QString, remembered);
    QFETCH(QString, selected);
    QFETCH(QString, other);

    ScanningDesk desk(*screen);
    desk.ts.station.settings().setText(*screen->dueDateSetting, remembered);
    desk.open();
    QVERIFY(QTest::qWaitForWindowActive(desk.window));
    // Of the options only the selected one is visited, in its own place.
    QCOMPARE(tabCycle(desk.openingFocus(), true), tabVisits(desk, selected, true));
    QCOMPARE(tabCycle(desk.openingFocus(), false), tabVisits(desk, selected, false));

    // After a click on another option (and the focus handed back), that one is the tab stop.
    clickOption(desk.option(other));
    QCOMPARE(tabCycle(desk.openingFocus(), true), tabVisits(desk, other, true));
    QCOMPARE(tabCycle(desk.openingFocus(), false), tabVisits(desk, other, false));
}

void TestScanningScreens::arrowKeysOnOptionsHandFocusBack_data()
{
    QTest::addColumn<const ScanningScreen*>("screen");
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    // The option the key selects; empty where none lies that way and nothing changes.
    QTest::addColumn<QString>("to");

    // The options stand in two columns: One Week and Two Weeks on the left, Three Weeks, One
    // Month and Special on the right.
    const struct {
        const char* name;
        QString from;
        Qt::Key key;
        QString to;
    } moves[] = {
        {"Up from One Month", u"DateDue_4"_s, Qt::Key_Up, u"DateDue_3"_s},
        {"Down from One Month", u"DateDue_4"_s, Qt::Key_Down, u"DateSpecial"_s},
        {"Left from One Month", u"DateDue_4"_s, Qt::Key_Left, u"DateDue_2"_s},
        {"Right from One Week", u"DateDue_1"_s, Qt::Key_Right, u"DateDue_3"_s},
        {"Down from One Week", u"DateDue_1"_s, Qt::Key_Down, u"DateDue_2"_s},
        {"Up from Special", u"DateSpecial"_s, Qt::Key_Up, u"DateDue_4"_s},
        {"Right from One Month, where no option is", u"DateDue_4"_s, Qt::Key_Right, QString()},
    };
    for (const ScanningScreen* screen : dueDateScreens()) {
        for (const auto& move : moves) {
            QTest::addRow("%s, %s", screen->name, move.name)
                << screen << move.from << int(move.key) << move.to;
        }
    }
}

// The operator reaches the selected option with Shift+Tab and changes the choice with an arrow
// key: the focus ends in the scan box, as after a click, so that the next scan is written.
void TestScanningScreens::arrowKeysOnOptionsHandFocusBack()
{
    QFETCH(const ScanningScreen*, screen);
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, to);

    const auto valueOf = [](const QString& name) {
        for (const DueDateOption& o : dueDateOptions()) {
            if (o.name == name) {
                return o;
            }
        }
        return DueDateOption{};
    };
    ScanningDesk desk(*screen);
    desk.ts.station.settings().setText(*screen->dueDateSetting, valueOf(from).value);
    desk.open();
    QVERIFY(QTest::qWaitForWindowActive(desk.window));
    desk.startItems();
    QCOMPARE(QApplication::focusWidget(), desk.scanBox());

    // Shift+Tab (or, where the list hands the focus back on the way, Tab) from the scan box
    // until the focus is on an option: the selected one.
    for (const bool forward : {false, true}) {
        desk.scanBox()->setFocus();
        for (int i = 0; i < 12 && !qobject_cast<QRadioButton*>(QApplication::focusWidget()); ++i) {
            QTest::keyClick(QApplication::focusWidget(), forward ? Qt::Key_Tab : Qt::Key_Backtab,
                            forward ? Qt::NoModifier : Qt::ShiftModifier);
        }
        if (qobject_cast<QRadioButton*>(QApplication::focusWidget())) {
            break;
        }
    }
    QCOMPARE(QApplication::focusWidget(), desk.option(from));

    QTest::keyClick(desk.option(from), Qt::Key(key));
    const QString selected = to.isEmpty() ? from : to;
    QVERIFY(desk.option(selected)->isChecked());
    QCOMPARE(desk.ts.station.settings().text(*screen->dueDateSetting), valueOf(selected).value);
    if (to.isEmpty()) {
        // Nothing changed: the focus stays where the operator put it.
        QCOMPARE(QApplication::focusWidget(), desk.option(from));
        return;
    }
    QCOMPARE(QApplication::focusWidget(), desk.scanBox());
    scanIntoFocus(kItemA);
    QCOMPARE(desk.ts.logLines(),
             QStringList{desk.record(kItemA, {.date = valueOf(to).recordDate})});
    QCOMPARE(listLines(desk.list()), QStringList{desk.listLine(kItemA, valueOf(to).listDate)});
    QVERIFY(desk.script.asked.isEmpty());
}

void TestScanningScreens::leftOverTextIsReplacedByTheNextScan_data()
{
    addScreenRows();
}

// Keys typed into the scan box and left there when the operator leaves the screen stay in the
// box, but the scan after the screen is opened again (and its patron accepted) replaces them:
// the record holds exactly the barcode scanned.
void TestScanningScreens::leftOverTextIsReplacedByTheNextScan()
{
    QFETCH(const ScanningScreen*, screen);

    ScanningDesk desk(*screen);
    desk.open();
    QVERIFY(QTest::qWaitForWindowActive(desk.window));
    desk.startItems();
    QTest::keyClicks(desk.scanBox(), u"30000"_s);
    QTest::mouseClick(desk.button(u"Done"_s), Qt::LeftButton);
    QVERIFY(!desk.window->isVisible());
    // The main menu comes back and takes the keyboard, until its button opens the screen.
    QWidget menu;
    menu.show();
    QVERIFY(QTest::qWaitForWindowActive(&menu));

    desk.window->open();
    menu.hide();
    QVERIFY(QTest::qWaitForWindowActive(desk.window));
    QCOMPARE(desk.scanBox()->text(), u"30000"_s);
    if (screen->patronStep) {
        // The box is still disabled with its text; the patron scanned is taken whole.
        QVERIFY(!desk.scanBox()->isEnabled());
        scanIntoFocus(kDeskPatron);
        QCOMPARE(desk.patronShown()->text(), kDeskPatron);
    }
    QCOMPARE(QApplication::focusWidget(), desk.scanBox());
    QCOMPARE(desk.scanBox()->selectedText(), u"30000"_s);
    scanIntoFocus(kItemA);
    QCOMPARE(desk.ts.logLines(), QStringList{desk.record(kItemA)});
    QVERIFY(desk.script.asked.isEmpty());
}

void TestScanningScreens::leftOverTextAfterAFailedWrite_data()
{
    addScreenRows();
}

// A barcode whose write failed stays in the box for a retry: Enter alone writes it, and after
// the focus was elsewhere (a click on the list, which hands it back) a new scan replaces it.
void TestScanningScreens::leftOverTextAfterAFailedWrite()
{
    QFETCH(const ScanningScreen*, screen);

    ScanningDesk desk(*screen);
    desk.open();
    QVERIFY(QTest::qWaitForWindowActive(desk.window));
    desk.startItems();
    {
        LockHolder otherStation(desk.ts.logPath());
        for (int attempt = 0; attempt < 2; ++attempt) {
            desk.script.answerOk(); // the log is in use
            scanIntoFocus(attempt == 0 ? kItemA : kItemB);
            QCOMPARE(desk.scanBox()->text(), attempt == 0 ? kItemA : kItemB);
            QCOMPARE(desk.scanBox()->selectedText(), desk.scanBox()->text());
            // The focus away and back, as a real message box takes and gives it back.
            QTest::mouseClick(desk.list()->viewport(), Qt::LeftButton);
            QCOMPARE(QApplication::focusWidget(), desk.scanBox());
            QCOMPARE(desk.scanBox()->selectedText(), desk.scanBox()->text());
        }
    }
    // Enter alone retries what the box holds.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    const QString stamp = desk.ts.clock.now().toString(u"'D'yyyyMMddhhmmss'001R'"_s);
    QCOMPARE(desk.ts.logLines(), QStringList{desk.record(kItemB, {.stamp = stamp})});
}

void TestScanningScreens::datesFollowMidnightOnTheScreen_data()
{
    QTest::addColumn<const ScanningScreen*>("screen");
    // Whether the operator picked the date before midnight (the special due date, or a
    // back-dated check-in date): that one keeps its date.
    QTest::addColumn<bool>("picked");

    for (const ScanningScreen* screen : scanningScreens()) {
        if (screen->hasDueDates() || !screen->dateLabel.isEmpty()) {
            QTest::addRow("%s, today's dates", screen->name) << screen << false;
            QTest::addRow("%s, a date picked", screen->name) << screen << true;
        }
    }
}

// A screen left open across midnight shows the new day's dates within a beat of its day watch,
// before anything is scanned, and the next scan writes what it shows.
void TestScanningScreens::datesFollowMidnightOnTheScreen()
{
    QFETCH(const ScanningScreen*, screen);
    QFETCH(bool, picked);

    ScanningDesk desk(*screen);
    desk.ts.clock.set(QDateTime(QDate(2026, 12, 13), QTime(23, 59, 40)));
    desk.open();
    QVERIFY(QTest::qWaitForWindowActive(desk.window));
    desk.startItems();
    const bool dueDates = screen->hasDueDates();
    // Two days from the 13th: the special due date, or the check-in date two days back.
    if (picked) {
        QVERIFY(desk.changeDate(u"Day_2"_s));
        if (dueDates) {
            clickOption(desk.option(u"DateSpecial"_s));
        }
        // The offscreen platform leaves the hidden chooser the active window.
        desk.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(desk.window));
    }
    const auto shown = [&] {
        return dueDates ? QStringList{desk.option(u"DateDue_1"_s)->text(),
                                      desk.option(u"DateDue_4"_s)->text(),
                                      desk.option(u"DateSpecial"_s)->text()}
                        : QStringList{desk.dateLabel()->text()};
    };
    // What the screen shows on the 13th, and after midnight.
    const auto expected = [&](bool afterMidnight) -> QStringList {
        if (!dueDates) {
            return {picked          ? u"11 Dec 2026"_s
                    : afterMidnight ? u"14 Dec 2026"_s
                                    : u"13 Dec 2026"_s};
        }
        // The station's special date stands at 10 September 2001 until one is picked.
        const QString special = picked ? u"Special (15 Dec 2026)"_s : u"Special (10 Sep 2001)"_s;
        if (afterMidnight) {
            return {u"One Week (21 Dec 2026)"_s, u"One Month (13 Jan 2027)"_s, special};
        }
        return {u"One Week (20 Dec 2026)"_s, u"One Month (12 Jan 2027)"_s, special};
    };
    QCOMPARE(shown(), expected(false));

    desk.ts.clock.set(QDateTime(QDate(2026, 12, 14), QTime(0, 0, 3)));
    QVERIFY(tickDayWatch(desk.window));
    QCOMPARE(shown(), expected(true));

    scanIntoFocus(kItemA);
    const QString recordDate = picked ? (dueDates ? u"12/15/2026"_s : u"12/11/2026"_s)
                                      : (dueDates ? u"01/13/2027"_s : u"12/14/2026"_s);
    QCOMPARE(
        desk.ts.logLines(),
        QStringList{desk.record(kItemA, {.date = recordDate, .stamp = u"D20261214000003001R"_s})});

    // Hidden, the screen's watch rests.
    QTest::mouseClick(desk.button(u"Done"_s), Qt::LeftButton);
    QVERIFY(!tickDayWatch(desk.window));
}

void TestScanningScreens::longBarcodeIsShownWholeInTheRefusal_data()
{
    addScreenRows();
}

// A 300-character barcode (a scanner gone wild, a label read twice) is refused in a real
// message box that shows all of it: the text breaks anywhere inside the long code, the box
// stays on the screen, and nothing is cut at its edge.
void TestScanningScreens::longBarcodeIsShownWholeInTheRefusal()
{
    QFETCH(const ScanningScreen*, screen);

    ScanningDesk desk(*screen);
    desk.open();
    desk.startItems();
    const QString barcode = u"3"_s.repeated(300);
    QString shown;
    QRect box;
    QRect screenArea;
    QSize labelSize;
    QSize labelNeeds;
    int labelHeightNeeded = 0;
    RealMessageBox real([&](QMessageBox* shownBox) {
        auto* label = shownBox->findChild<QLabel*>(u"qt_msgbox_label"_s);
        QVERIFY(label);
        // What the label shows, the invisible break marks aside.
        shown = label->text().remove(QChar(0x200B));
        box = shownBox->frameGeometry();
        screenArea = shownBox->screen()->availableGeometry();
        labelSize = label->size();
        labelNeeds = label->minimumSizeHint();
        labelHeightNeeded = label->heightForWidth(label->width());
        QTest::keyClick(shownBox, Qt::Key_Return);
    });
    scan(desk.scanBox(), barcode);

    QVERIFY(real.seen().answered);
    QCOMPARE(shown, barcode + u" is not a valid barcode."_s);
    QVERIFY2(screenArea.contains(box), qPrintable(u"the box %1x%2 at %3,%4"_s.arg(box.width())
                                                      .arg(box.height())
                                                      .arg(box.x())
                                                      .arg(box.y())));
    QVERIFY2(labelNeeds.width() <= labelSize.width(),
             qPrintable(u"a line needs %1 pixels, the label is %2 wide"_s.arg(labelNeeds.width())
                            .arg(labelSize.width())));
    QVERIFY2(labelHeightNeeded <= labelSize.height(),
             qPrintable(u"the lines need %1 pixels, the label is %2 high"_s.arg(labelHeightNeeded)
                            .arg(labelSize.height())));
    QCOMPARE(desk.scanBox()->text(), QString());
}

void TestScanningScreens::receipts_data()
{
    QTest::addColumn<const ScanningScreen*>("screen");
    QTest::addColumn<QString>("immediatePrint");

    for (const ScanningScreen* screen : receiptScreens()) {
        QTest::addRow("%s, immediate", screen->name) << screen << u"1"_s;
        QTest::addRow("%s, batch", screen->name) << screen << u"0"_s;
    }
}

void TestScanningScreens::receipts()
{
    QFETCH(const ScanningScreen*, screen);
    QFETCH(QString, immediatePrint);
    const bool immediate = immediatePrint == u"1"_s;

    ScanningDesk desk(*screen);
    desk.ts.station.settings().setText(StationSettings::Key::ImmediatePrint, immediatePrint);
    if (screen->hasDueDates()) {
        // Three weeks: the receipt has the due date each item was given.
        desk.ts.station.settings().setText(*screen->dueDateSetting, u"3"_s);
    }
    desk.setReceipts(true);
    desk.open();
    desk.startItems();
    scan(desk.scanBox(), kItemA);
    scan(desk.scanBox(), kItemB);
    QTest::mouseClick(desk.button(screen->receiptEnd), Qt::LeftButton);
    // Each patron, or each opening, has a receipt of its own.
    if (desk.window->isHidden()) {
        desk.window->open();
    }
    desk.startItems();
    scan(desk.scanBox(), kItemA);
    QTest::mouseClick(desk.button(screen->receiptEnd), Qt::LeftButton);

    const auto receipt = [&screen](const QStringList& items) {
        QList<BodyLine> body;
        if (screen->header == ScanningScreen::Header::AtPatron) {
            body += checkoutPatronLines(kDeskPatron);
        }
        for (const QString& item : items) {
            body += screen->hasDueDates() ? dueDateLines(item, u"4 Apr 2001"_s)
                                          : screen->itemLines(item);
        }
        if (screen->receiptTotal) {
            body += totalLines(static_cast<int>(items.size()));
        }
        return body;
    };
    const QStringList header = desk.receiptHeader();
    QCOMPARE(printed(desk.ts.printer),
             receiptDocuments(immediate, header, receipt({kItemA, kItemB})) +
                 receiptDocuments(immediate, header, receipt({kItemA})));
}

void TestScanningScreens::doneWithEmptyListPrintsNothing_data()
{
    receipts_data();
}

void TestScanningScreens::doneWithEmptyListPrintsNothing()
{
    QFETCH(const ScanningScreen*, screen);
    QFETCH(QString, immediatePrint);

    ScanningDesk desk(*screen);
    desk.ts.station.settings().setText(StationSettings::Key::ImmediatePrint, immediatePrint);
    desk.setReceipts(true);
    desk.open();
    QTest::mouseClick(desk.button(u"Done"_s), Qt::LeftButton);
    flush(desk.ts.printer);
    QCOMPARE(printed(desk.ts.printer), QStringList{QString()});
}

void TestScanningScreens::printerFailureAfterTheRecord_data()
{
    QTest::addColumn<const ScanningScreen*>("screen");
    for (const ScanningScreen* screen : receiptScreens()) {
        QTest::newRow(screen->name) << screen;
    }
}

void TestScanningScreens::printerFailureAfterTheRecord()
{
    QFETCH(const ScanningScreen*, screen);

    ScanningDesk desk(*screen);
    desk.setReceipts(true);
    desk.open();
    desk.startItems();
    // The printer fails from the first item's lines on: where the first item prints the
    // header, before its record is written, from the second item's.
    const QStringList items = {kItemA, kItemB, kItemC};
    qsizetype scanned = 0;
    if (screen->header == ScanningScreen::Header::AtFirstItem) {
        scan(desk.scanBox(), items.at(scanned++));
    }
    const qsizetype writtenBefore = scanned;
    desk.ts.printer.failWith = u"out of paper"_s;

    desk.script.onAsked = [&desk, writtenBefore](const MessageBox::Request&) {
        // The operator is told after the record was written.
        QCOMPARE(desk.ts.logLines().size(), writtenBefore + 1);
    };
    desk.script.answerOk();
    for (; scanned < items.size(); ++scanned) {
        scan(desk.scanBox(), items.at(scanned));
    }

    // Told once; every item written and listed.
    QCOMPARE(desk.script.asked.size(), 1);
    QVERIFY(desk.script.asked.constFirst().text.contains(u"out of paper"_s));
    QCOMPARE(desk.ts.logLines().size(), items.size());
    QStringList listed;
    for (const QString& item : items) {
        listed << desk.listLine(item);
    }
    QCOMPARE(listLines(desk.list()), listed);
    QCOMPARE(desk.scanBox()->text(), QString());
    QCOMPARE(desk.window->focusWidget(), desk.scanBox());
}

QTEST_MAIN(TestScanningScreens)
#include "tst_scanningscreens.moc"
