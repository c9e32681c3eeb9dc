/*
 * Drives the checkout, reserve-checkout and add-patron windows, and whole desk start-ups, against
 * a list of blocked patrons written into a test station's folder under the name BLOCKS.
 * CheckoutDesk builds one checkout screen over a TestStation, reads the list as start-up would,
 * and finds the patron-step controls that the checkout tests scan into and inspect. Replies are
 * queued on a MessageScript before the action that asks, and the questions asked are then compared
 * as formatted boxes; one test uses a real message box instead and types into it. Start-up tests
 * run a DeskRun and check the one message told about the list and the patrons then in force.
 */
#include "common/MessageScript.h"
#include "common/TestFiles.h"
#include "common/TestStation.h"
#include "gui/app/LibChooser.h"
#include "gui/patrons/CreateUser.h"
#include "gui/screens/Checkout.h"
#include "gui/screens/CheckoutReserve.h"
#include "gui/screens/DateChooser.h"
#include "gui/settings/ListEditorRunner.h"
#include "support/MessageBoxes.h"
#include "support/WindowDriving.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace WindowTesting;
using MessageBox::Answer;

namespace {

const QString kBlocked = u"20000987654320"_s;  // on the list with a reason
const QString kNoReason = u"20000987654338"_s; // on the list without one
const QString kClear = u"20000111122228"_s;    // not on the list
// Item barcode scanned once a patron is taken; its log line carries both this and the patron.
const QString kItem = u"30000123456786"_s;
// The header line is not counted among skipped lines (see the "no line usable" row), and the
// second patron's line has no comma, so that patron is blocked with an empty reason, which the
// question words without a colon.
const QByteArray kList = "Barcode,Reason\r\n20000987654320,Lost card\r\n20000987654338\r\n";

// The question at the patron step: exclamation, Yes and No, No the default.
QString checkoutQuestion(const QString& patron, const QString& reason = {})
{
    // An empty reason picks the wording without the colon, so a bare barcode and a barcode with a
    // reason give different texts.
    const QString text =
        reason.isEmpty()
            ? u"Patron %1 is blocked.\n\nCheck out to this patron anyway?"_s.arg(patron)
            : u"Patron %1 is blocked: %2\n\nCheck out to this patron anyway?"_s.arg(patron, reason);
    // box() renders the expected request in the same form boxesAsked() returns, so whole strings
    // are compared, buttons and icon included.
    return box(u"Brenlowick"_s, text, u"Yes/No, No default"_s, u"exclamation"_s);
}

enum class Screen { Checkout, Reserve };

// Either checkout screen with its patron step's controls, on a station whose list of blocked
// patrons was read as at start-up.
struct CheckoutDesk {
    // The list is written and readBlockList() called before the screen exists, so the screen opens
    // with the list already loaded; kList is the default.
    explicit CheckoutDesk(Screen screen, const QByteArray& list = kList)
    {
        TestFiles::write(ts.path(u"BLOCKS"_s), list);
        ts.station.readBlockList();
        if (screen == Screen::Checkout) {
            // Receipts are switched on only for the plain checkout screen, which is why taking a
            // patron leaves a printed document there but none on the reserve screen.
            ts.station.settings().setCheckoutReceiptOn(true);
            // The checkout screen takes the date-chooser slot as well; the reserve screen takes
            // only the station.
            window = new Checkout(ts.station, chooser);
        } else {
            window = new CheckoutReserve(ts.station);
        }
        // Both screens name their patron step's controls alike.
        patronEnter = control<QLineEdit>(window, u"PatronEnter"_s);
        patronDisp = control<QLabel>(window, u"PatronDisp"_s);
        copyEnter = control<QLineEdit>(window, u"CopyEnter"_s);
        nextPatron = control<QPushButton>(window, u"NextPatron"_s);
        window->open();
    }
    // Deleting in the body runs before the members are destroyed, so the screen goes while the
    // station it was built on still exists; if the screen is already gone the QPointer yields null
    // and the delete does nothing.
    ~CheckoutDesk() { delete window.data(); }

    // True once a patron is accepted: the entry box gives way to a label showing the barcode, and
    // the copy box is enabled for the item scan.
    bool patronTaken(const QString& patron) const
    {
        return patronEnter->isHidden() && !patronDisp->isHidden() && patronDisp->text() == patron &&
               copyEnter->isEnabled();
    }
    // True when the screen is back at an empty patron step, as after a No, with no barcode left in
    // the entry box and the copy box disabled.
    bool awaitingPatron() const
    {
        return !patronEnter->isHidden() && patronEnter->text().isEmpty() &&
               patronDisp->isHidden() && !copyEnter->isEnabled();
    }

    TestStation ts;
    MessageScript script;
    // Declared after ts, which its factory uses; the factory captures this and reads ts.station
    // only when the slot builds the chooser.
    WindowSlot<DateChooser> chooser{[this] { return new DateChooser(ts.station); }};
    QPointer<ScreenWindow> window;
    QLineEdit* patronEnter = nullptr;
    QLabel* patronDisp = nullptr;
    QLineEdit* copyEnter = nullptr;
    QPushButton* nextPatron = nullptr;
};

} // namespace

class TestBlockedPatrons : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void checkoutQuestion_data();
    void checkoutQuestion();
    void listChangedWhileRunning_data();
    void listChangedWhileRunning();
    void addPatronQuestion_data();
    void addPatronQuestion();
    void scanEnterOnTheRealBoxSaysNo();
    void toldOnceAtStartup_data();
    void toldOnceAtStartup();
    void copyOnDriveC();
};

void TestBlockedPatrons::checkoutQuestion_data()
{
    QTest::addColumn<Screen>("screen");
    QTest::addColumn<QString>("patron");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<Answer>("answer");

    // Each of the four answer and reason combinations runs on both screens, giving eight rows
    // named after the screen.
    for (const auto& [screen, name] : {std::pair{Screen::Checkout, "checkout"},
                                       std::pair{Screen::Reserve, "reserve checkout"}}) {
        QTest::addRow("%s, reason, Yes", name)
            << screen << kBlocked << u"Lost card"_s << Answer::Yes;
        QTest::addRow("%s, reason, No", name) << screen << kBlocked << u"Lost card"_s << Answer::No;
        QTest::addRow("%s, no reason, Yes", name)
            << screen << kNoReason << QString() << Answer::Yes;
        QTest::addRow("%s, no reason, No", name) << screen << kNoReason << QString() << Answer::No;
    }
}

void TestBlockedPatrons::checkoutQuestion()
{
    QFETCH(Screen, screen);
    QFETCH(QString, patron);
    QFETCH(QString, reason);
    QFETCH(Answer, answer);

    CheckoutDesk desk(screen);
    // Queued before the scan, which is what raises the question.
    desk.script.answer(answer);
    scan(desk.patronEnter, patron);
    // The leading :: reaches the helper in the unnamed namespace, which this slot of the same name
    // would otherwise hide; exactly one question is expected.
    QCOMPARE(boxesAsked(desk.script), QStringList{::checkoutQuestion(patron, reason)});

    if (answer == Answer::No) {
        QVERIFY(desk.awaitingPatron());
        QCOMPARE(desk.window->focusWidget(), desk.patronEnter);
        // Nothing else happens: no receipt begun, nothing written.
        QVERIFY(desk.ts.printer.documents.isEmpty());
        // No log file exists at all, since nothing has been checked out yet.
        QVERIFY(!QFile::exists(desk.ts.logPath()));
        return;
    }
    // Yes: the patron is taken as any other, and the records do not change.
    QVERIFY(desk.patronTaken(patron));
    QCOMPARE(desk.window->focusWidget(), desk.copyEnter);
    // Receipts are on only for the checkout screen, so only there has taking the patron started a
    // document.
    QCOMPARE(desk.ts.printer.documents.isEmpty(), screen == Screen::Reserve);
    scan(desk.copyEnter, kItem);
    const QStringList lines = desk.ts.logLines();
    // One log line for the one checkout, naming the blocked patron: a Yes leaves the record
    // written as for any patron.
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines[0].contains(u"^NQ"_s + kItem + u'^') &&
                 lines[0].contains(u"^UO"_s + patron + u'^'),
             qPrintable(lines[0]));
    // The item scan raises no second question: the block is asked about once, at the patron step.
    QCOMPARE(desk.script.asked.size(), 1);
}

void TestBlockedPatrons::listChangedWhileRunning_data()
{
    QTest::addColumn<Screen>("screen");
    QTest::newRow("checkout") << Screen::Checkout;
    QTest::newRow("reserve checkout") << Screen::Reserve;
}

void TestBlockedPatrons::listChangedWhileRunning()
{
    QFETCH(Screen, screen);
    CheckoutDesk desk(screen);
    const QString listPath = desk.ts.path(u"BLOCKS"_s);

    // Not on the list: taken without a question.
    scan(desk.patronEnter, kClear);
    QVERIFY(desk.patronTaken(kClear));
    QVERIFY(desk.script.asked.isEmpty());
    // Next Patron returns the screen to the patron step so the same barcode can be scanned again.
    desk.nextPatron->click();

    // A new export dropped in: the next patron is checked against it, without a restart.
    QVERIFY(TestFiles::write(listPath, kList + kClear.toLatin1() + ";Stolen card\r\n"));
    // A No sends the screen back to an empty patron step, so the next scan needs no Next Patron
    // click.
    desk.script.answerNo();
    scan(desk.patronEnter, kClear);
    QCOMPARE(boxesAsked(desk.script), QStringList{::checkoutQuestion(kClear, u"Stolen card"_s)});
    QVERIFY(desk.awaitingPatron());

    // The list vanishes: the one read last stays in force.
    QVERIFY(QFile::remove(listPath));
    desk.script.answerNo();
    scan(desk.patronEnter, kClear);
    // A second question shows kClear still blocked by the list read before the file was removed.
    QCOMPARE(desk.script.asked.size(), 2);
    QVERIFY(desk.awaitingPatron());

    // A list that cannot be read changes nothing either.
    QVERIFY(QDir(desk.ts.folder.path()).mkdir(u"BLOCKS"_s));
    desk.script.answerNo();
    scan(desk.patronEnter, kClear);
    QCOMPARE(desk.script.asked.size(), 3);

    // A list without the patron: taken again at once.
    QVERIFY(QDir(desk.ts.folder.path()).rmdir(u"BLOCKS"_s));
    QVERIFY(TestFiles::write(listPath, kList));
    scan(desk.patronEnter, kClear);
    QVERIFY(desk.patronTaken(kClear));
    // The count stays at three: the rewritten list was read and no question was asked.
    QCOMPARE(desk.script.asked.size(), 3);
}

void TestBlockedPatrons::addPatronQuestion_data()
{
    QTest::addColumn<QString>("barcode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Answer>("answer");

    const QString withReason =
        u"Barcode %1 is that of a blocked patron: Lost card\n\nAdd patron anyway?"_s.arg(kBlocked);
    const QString withoutReason =
        u"Barcode %1 is that of a blocked patron.\n\nAdd patron anyway?"_s.arg(kNoReason);
    QTest::newRow("reason, Yes") << kBlocked << withReason << Answer::Yes;
    QTest::newRow("reason, No") << kBlocked << withReason << Answer::No;
    QTest::newRow("no reason, Yes") << kNoReason << withoutReason << Answer::Yes;
    QTest::newRow("no reason, No") << kNoReason << withoutReason << Answer::No;
}

void TestBlockedPatrons::addPatronQuestion()
{
    QFETCH(QString, barcode);
    QFETCH(QString, text);
    QFETCH(Answer, answer);

    TestStation ts;
    QVERIFY(TestFiles::write(ts.path(u"BLOCKS"_s), kList));
    ts.station.readBlockList();
    ListEditorRunner listEditorRunner;
    MessageScript script;
    std::unique_ptr<CreateUser> window(new CreateUser(ts.station, listEditorRunner));
    window->open();
    auto* nameLast = control<QLineEdit>(window.get(), u"NameLast"_s);
    auto* nameFirst = control<QLineEdit>(window.get(), u"NameFirst"_s);
    auto* userBarcode = control<QLineEdit>(window.get(), u"UserBarcode"_s);
    nameLast->setText(u"smith"_s);
    nameFirst->setText(u"john"_s);
    userBarcode->setText(barcode);

    // This first reply answers the blocked-barcode question; a Yes then leads to a second box, the
    // confirmation, answered Ok.
    script.answer(answer);
    if (answer == Answer::Yes) {
        script.answerOk(); // "Patron Added."
    }
    QTest::mouseClick(control<QPushButton>(window.get(), u"AddPatron"_s), Qt::LeftButton);

    QStringList expected{box(u"Brenlowick"_s, text, u"Yes/No, No default"_s, u"exclamation"_s)};
    if (answer == Answer::No) {
        QCOMPARE(boxesAsked(script), expected);
        QVERIFY(!QFile::exists(ts.logPath()));
        // On No only the barcode is cleared and focused, so the names typed stay for another
        // barcode.
        QCOMPARE(userBarcode->text(), QString());
        QCOMPARE(window->focusWidget(), userBarcode);
        QCOMPARE(nameLast->text(), u"smith"_s);
        QCOMPARE(nameFirst->text(), u"john"_s);
        return;
    }
    expected.append(okBox(u"Patron Added."_s));
    QCOMPARE(boxesAsked(script), expected);
    const QStringList lines = ts.logLines();
    QCOMPARE(lines.size(), 1);
    // The names typed in lower case are written capitalized, last name first.
    QVERIFY2(lines[0].contains(u"^UO"_s + barcode + u"^UMMAIN^UASmith, John^"_s),
             qPrintable(lines[0]));
}

void TestBlockedPatrons::scanEnterOnTheRealBoxSaysNo()
{
    CheckoutDesk desk(Screen::Checkout);
    // The callback runs while the real box is open; keys go to its focused button or, if none has
    // focus, to the box itself.
    RealMessageBox real([](QMessageBox* box) {
        // The next patron's scan arrives while the box is open: its digits, then its Enter.
        QWidget* target = box->focusWidget() ? box->focusWidget() : box;
        QTest::keyClicks(target, kClear);
        // Return activates the default button, which the checks below show is No.
        QTest::keyClick(target, Qt::Key_Return);
    });
    const RealMessageBox::Seen& seen = real.seen();

    scan(desk.patronEnter, kBlocked);

    QVERIFY(seen.answered);
    QCOMPARE(seen.title, u"Brenlowick"_s);
    QCOMPARE(
        seen.text,
        u"Patron %1 is blocked: Lost card\n\nCheck out to this patron anyway?"_s.arg(kBlocked));
    // QMessageBox::Warning is the icon the scripted tests name exclamation.
    QCOMPARE(seen.icon, QMessageBox::Warning);
    QCOMPARE(seen.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(seen.defaultButton, QMessageBox::No);
    // The Enter said No: the blocked patron was not taken.
    QVERIFY(desk.awaitingPatron());
    QVERIFY(desk.ts.printer.documents.isEmpty());
}

void TestBlockedPatrons::toldOnceAtStartup_data()
{
    QTest::addColumn<bool>("folder"); // BLOCKS is a folder: there, but unreadable
    QTest::addColumn<QByteArray>("list");
    // The start of the message, the list named as %1; empty for none.
    QTest::addColumn<QString>("told");
    QTest::addColumn<QStringList>("blocked");

    // With no BLOCKS at all nothing is told and no patron is blocked.
    QTest::newRow("no list") << false << QByteArray() << QString() << QStringList{};
    QTest::newRow("a clean list") << false << kList << QString()
                                  << QStringList{kBlocked, kNoReason};
    // No header line and a reason in multi-byte UTF-8 with no byte-order mark: read without any
    // message.
    QTest::newRow("a clean list in UTF-8 without a mark")
        << false << QByteArray("20000987654320,Geb\xc3\xbchr \xe2\x82\xac 50\r\n") << QString()
        << QStringList{kBlocked};
    QTest::newRow("bad lines")
        << false
        << QByteArray("# exported\r\n20000987654320,Lost card\r\n20000987654321,typo\r\n"
                      ",no barcode\r\n20000987654338\r\n")
        << u"The list of blocked patrons %1 has lines that cannot be used. Lines skipped: "
           u"2.\n\nThe first is line 3 (not a valid patron barcode):\n20000987654321,typo\n\n"
           u"The rest of the list is in use."_s
        << QStringList{kBlocked, kNoReason};
    QTest::newRow("no line usable")
        << false << QByteArray("Barcode,Reason\r\n20000987654321,typo\r\n,no barcode\r\n")
        << u"The list of blocked patrons %1 has no line that can be used. Lines skipped: 2.\n\n"
           u"The first is line 2 (not a valid patron barcode):\n20000987654321,typo\n\n"
           u"No patron is checked against it."_s
        << QStringList{};
    // A header and a comment alone give the "holds no patron" message rather than a count of
    // skipped lines.
    QTest::newRow("no patron on it")
        << false << QByteArray("Barcode,Reason\r\n# nobody is blocked today\r\n")
        << u"The list of blocked patrons %1 holds no patron.\n\nNo patron is checked against "
           u"it."_s
        << QStringList{};
    // Only this prefix is compared, as request.text is checked with startsWith; what follows it is
    // not checked.
    QTest::newRow("unreadable") << true << QByteArray()
                                << u"The list of blocked patrons %1 could not be read: "_s
                                << QStringList{};
}

void TestBlockedPatrons::toldOnceAtStartup()
{
    QFETCH(bool, folder);
    QFETCH(QByteArray, list);
    QFETCH(QString, told);
    QFETCH(QStringList, blocked);

    DeskRun run;
    QVERIFY(TestFiles::write(run.settingsFile(),
                             "[Default]\r\nLogDrive=C:\\\r\nDisplayProperties=0\r\nPatronCode=2\r\n"
                             "UseCheckDigits=1\r\n[Internal]\r\n"));
    if (folder) {
        QVERIFY(QDir(run.t.folder.path()).mkdir(u"BLOCKS"_s));
    } else if (!list.isEmpty()) {
        QVERIFY(TestFiles::write(run.t.path(u"BLOCKS"_s), list));
    }
    MessageScript script;
    // The Ok is queued only when a message is expected; with nothing queued, an empty asked list
    // proves nothing was shown.
    if (!told.isEmpty()) {
        script.answerOk();
    }
    QVERIFY(run.desk.start());
    QVERIFY(run.desk.libChooser() && run.desk.libChooser()->isVisible());

    if (told.isEmpty()) {
        QVERIFY(script.asked.isEmpty());
    } else {
        QCOMPARE(script.asked.size(), 1);
        const MessageBox::Request& request = script.asked.first();
        QCOMPARE(request.title, u"Brenlowick"_s);
        QCOMPARE(request.buttons, MessageBox::Buttons::Ok);
        QCOMPARE(request.icon, MessageBox::Icon::Exclamation);
        // The list by the path it was read from.
        const QString start = told.arg(QDir::toNativeSeparators(run.t.path(u"BLOCKS"_s)));
        QVERIFY2(request.text.startsWith(start), qPrintable(request.text));
    }
    // The size check together with reasonFor for each expected barcode pins the exact set of
    // patrons in force; reasonFor's result is tested only for presence.
    QCOMPARE(run.t.station.blocks().size(), blocked.size());
    for (const QString& barcode : blocked) {
        QVERIFY(run.t.station.blocks().reasonFor(barcode));
    }
}

// A station whose shared log drive cannot be reached runs on C: and checks patrons against its
// copy of the drive's list, and says so; the settings file keeps the shared drive.
void TestBlockedPatrons::copyOnDriveC()
{
    QTemporaryDir share;
    DeskRun run;
    // Drive N is mapped to a path under the temporary directory that is never created, so the log
    // drive cannot be reached.
    const QByteArray settings = "[Default]\r\nLogDrive=N:\\\r\nDisplayProperties=0\r\n"
                                "PatronCode=2\r\nUseCheckDigits=1\r\n[Internal]\r\n[Drives]\r\nN=" +
                                QFile::encodeName(share.filePath(u"mnt"_s)) + "\r\n";
    QVERIFY(TestFiles::write(run.settingsFile(), settings));
    // The station's own copy of the drive's list, in the station folder.
    const QString copy = run.t.path(u"BLOCKS.copy"_s);
    QVERIFY(TestFiles::write(copy, kList));
    // The message formats the copy's time in the default locale, so en_US fixes its form, and the
    // guard puts the C locale back however the function ends.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const auto restoreLocale = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
    // The time set here is the "made" time the message quotes.
    QVERIFY(TestFiles::touch(copy, QDateTime(QDate(2026, 12, 12), QTime(17, 30, 5))));

    MessageScript script;
    // Two boxes are expected during start-up: the first is answered Yes and the second, the notice
    // about the copy, Ok.
    script.answerYes().answerOk();
    QVERIFY(run.desk.start());
    QVERIFY(run.desk.libChooser() && run.desk.libChooser()->isVisible());
    QCOMPARE(script.asked.size(), 2);
    QCOMPARE(script.asked.at(1).text,
             u"The list of blocked patrons on the log drive N:\\ cannot be reached. Patrons are "
             u"checked against this station's copy of it, %1, made 12/12/2026 5:30:05 PM.\n\n"
             u"A patron blocked since then is not on it."_s.arg(QDir::toNativeSeparators(copy)));
    QCOMPARE(*run.t.station.blocks().reasonFor(kBlocked), u"Lost card"_s);

    // The fallback is this run's only: the exit saves the drive the librarian chose.
    script.answerYes();
    control<QPushButton>(run.desk.libChooser(), u"Exit"_s)->click();
    QVERIFY(run.desk.hasEnded());
    // The settings still name N:, not C:, and the copy is left byte for byte as written.
    QVERIFY2(TestFiles::read(run.settingsFile()).contains("\r\nLogDrive=N:\\\r\n"),
             TestFiles::read(run.settingsFile()).constData());
    QCOMPARE(TestFiles::read(copy), kList);
}

QTEST_MAIN(TestBlockedPatrons)
#include "tst_blockedpatrons.moc"
