// A double-click never acts on the window it opens or brings back. Windows open in the middle
// of the screen, over the button that opened them, so the second press of a double-click lands
// on the new window; the guard on the application ignores presses within the double-click
// interval after a window was shown or hidden. The clicks here are real mouse events sent to
// the windows at the button's place on the screen, press and release, the second pair on the
// window that opened; the guard runs on a millisecond count the test moves.

#include "common/MessageScript.h"
#include "common/TestFiles.h"
#include "core/platform/MessageTexts.h"
#include "gui/app/Chooser.h"
#include "gui/app/LibChooser.h"
#include "gui/platform/DoubleClickGuard.h"
#include "gui/platform/QtMessageBoxes.h"
#include "gui/screens/ScreenWindow.h"
#include "gui/settings/EditList.h"
#include "support/WindowDriving.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace WindowTesting;

namespace {

// The second press of a double-click, this long after the first.
constexpr qint64 kSecondPressMs = 150;

// The left button pressed and released at a point of the screen, on the given window.
void clickAt(QWidget* window, const QPoint& global)
{
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, window->mapFromGlobal(global));
}

QPoint centreOf(const QWidget* control)
{
    return control->mapToGlobal(control->rect().center());
}

// A desk at its main menu (library MAIN, receipts off), with the guard on the application.
struct GuardedDesk {
    DeskRun run;
    MessageScript script;
    qint64 ms = 0;
    DoubleClickGuard guard{[this] { return ms; }};
    Chooser* menu = nullptr;

    bool reachMenu()
    {
        if (!TestFiles::write(run.settingsFile(),
                              "[Default]\r\nLogDrive=C:\\\r\nDisplayProperties=0\r\n"
                              "Libraries=MAIN\r\n[Internal]\r\nCheckinReceipt=0\r\n"
                              "CheckoutReceipt=0\r\nRenewReceipt=0\r\n") ||
            !run.desk.start()) {
            return false;
        }
        script.answerYes();
        control<QPushButton>(run.desk.libChooser(), u"Ok"_s)->click();
        menu = run.desk.chooser();
        // Long after the menu came.
        ms += 10000;
        return menu && QTest::qWaitForWindowActive(menu);
    }

    QStringList settings()
    {
        QStringList texts;
        for (int key = 0; key < StationSettings::kKeyCount; ++key) {
            texts.append(run.t.station.settings().text(static_cast<StationSettings::Key>(key)));
        }
        return texts;
    }

    // The menu's button for the screen, the screen's window once opened.
    QPushButton* menuButton(const QString& name) const { return control<QPushButton>(menu, name); }
};

// The menu's screen buttons and the screens they open.
const struct {
    const char* button;
    WindowSlot<ScreenWindow> Screens::*screen;
} kScreenButtons[] = {
    {"bCheckout", &Screens::checkout},
    {"bCheckin", &Screens::checkin},
    {"bRenew", &Screens::renew},
    {"bCheckoutReserve", &Screens::checkoutReserve},
    {"bCheckinReserve", &Screens::checkinReserve},
    {"bAddUser", &Screens::createUser},
};

void addScreenRows()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("screen");
    for (int i = 0; i < int(std::size(kScreenButtons)); ++i) {
        QTest::newRow(kScreenButtons[i].button)
            << QString::fromLatin1(kScreenButtons[i].button) << i;
    }
}

} // namespace

class TestDoubleClicks : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void menuButtonOpensAScreenAndNothingMore_data();
    void menuButtonOpensAScreenAndNothingMore();
    void doneReturnsToTheMenuAndNothingMore_data();
    void doneReturnsToTheMenuAndNothingMore();
    void menuExitEndsOnce();
    void listEditorDoneReturnsAndNothingMore();
    void dateChooserOkReturnsAndNothingMore();
    void libraryChooserExitAsksAndTheSecondPressDoesNotAnswer();
    void keysRightAfterAWindowOpensCount();
};

void TestDoubleClicks::menuButtonOpensAScreenAndNothingMore_data()
{
    addScreenRows();
}

// A double-click on a menu button: the first click opens the screen, the second press lands on
// the screen at the same place and is ignored; so is a press on the screen's own Done, the
// control the second press most often finds. Once the interval has passed, a click acts.
void TestDoubleClicks::menuButtonOpensAScreenAndNothingMore()
{
    QFETCH(QString, button);
    QFETCH(int, screen);

    GuardedDesk d;
    QVERIFY(d.reachMenu());
    const QStringList settingsBefore = d.settings();
    const QPoint place = centreOf(d.menuButton(button));

    clickAt(d.menu, place);
    ScreenWindow* opened = (d.run.desk.screens().*kScreenButtons[screen].screen).window();
    QVERIFY(opened && opened->isVisible());
    QVERIFY(!d.menu->isVisible());
    QWidget* focusBefore = opened->focusWidget();

    d.ms += kSecondPressMs;
    clickAt(opened, place);
    QVERIFY(opened->isVisible());
    QCOMPARE(opened->focusWidget(), focusBefore);
    QCOMPARE(d.settings(), settingsBefore);
    QCOMPARE(d.script.asked.size(), 1); // the library's confirmation, before

    auto* done = control<QPushButton>(opened, u"Done"_s);
    clickAt(opened, centreOf(done));
    QVERIFY(opened->isVisible());

    d.ms += QGuiApplication::styleHints()->mouseDoubleClickInterval();
    clickAt(opened, centreOf(done));
    QVERIFY(!opened->isVisible());
    QVERIFY(d.menu->isVisible());
    QCOMPARE(d.settings(), settingsBefore);
    QVERIFY(!QFile::exists(d.run.t.logPath()));
}

void TestDoubleClicks::doneReturnsToTheMenuAndNothingMore_data()
{
    addScreenRows();
}

// A double-click on a screen's Done: the first click brings the menu back, the second press
// lands on the menu and is ignored, whatever lies there; aimed at the menu's Exit, it does not
// end the program.
void TestDoubleClicks::doneReturnsToTheMenuAndNothingMore()
{
    QFETCH(QString, button);
    QFETCH(int, screen);

    GuardedDesk d;
    QVERIFY(d.reachMenu());
    clickAt(d.menu, centreOf(d.menuButton(button)));
    ScreenWindow* opened = (d.run.desk.screens().*kScreenButtons[screen].screen).window();
    QVERIFY(opened && opened->isVisible());
    d.ms += 5000;
    const QStringList settingsBefore = d.settings();

    const QPoint place = centreOf(control<QPushButton>(opened, u"Done"_s));
    clickAt(opened, place);
    QVERIFY(!opened->isVisible());
    QVERIFY(d.menu->isVisible());

    d.ms += kSecondPressMs;
    clickAt(d.menu, place);
    QVERIFY(d.menu->isVisible());
    QCOMPARE(d.settings(), settingsBefore);
    for (const auto& other : kScreenButtons) {
        ScreenWindow* window = (d.run.desk.screens().*other.screen).window();
        QVERIFY(!window || !window->isVisible());
    }
    clickAt(d.menu, centreOf(d.menuButton(u"Exit"_s)));
    QVERIFY(!d.run.desk.hasEnded());
    QVERIFY(d.menu->isVisible());
}

// Exit ends the program at its first click, once; the second press finds no window of it.
void TestDoubleClicks::menuExitEndsOnce()
{
    GuardedDesk d;
    QVERIFY(d.reachMenu());
    QSignalSpy ended(&d.run.desk, &DeskApplication::ended);
    const QPointer<Chooser> menu = d.menu;
    const QPoint place = centreOf(d.menuButton(u"Exit"_s));
    clickAt(menu, place);
    QVERIFY(d.run.desk.hasEnded());
    QVERIFY(!menu || !menu->isVisible());
    d.ms += kSecondPressMs;
    if (menu && menu->windowHandle()) {
        clickAt(menu, place);
    }
    QCOMPARE(ended.count(), 1);
    QCOMPARE(d.script.asked.size(), 1); // the library's confirmation, before
}

// The list editor's Done hides it over the library chooser it came from: the second press,
// aimed at the chooser's Exit, is ignored.
void TestDoubleClicks::listEditorDoneReturnsAndNothingMore()
{
    GuardedDesk d;
    QVERIFY(TestFiles::write(d.run.settingsFile(),
                             "[Default]\r\nLogDrive=C:\\\r\nDisplayProperties=0\r\n"));
    QVERIFY(d.run.desk.start());
    LibChooser* chooser = d.run.desk.libChooser();
    QVERIFY(chooser && QTest::qWaitForWindowActive(chooser));
    d.ms += 10000;

    bool editorShown = false;
    WhileModalDialog<EditList> editor([&](EditList* shown) {
        editorShown = true;
        d.ms += 5000;
        clickAt(shown, centreOf(control<QPushButton>(shown, u"Done"_s)));
    });
    clickAt(chooser, centreOf(control<QPushButton>(chooser, u"EditLibraries"_s)));
    QVERIFY(editorShown && !editor.timedOut);

    d.ms += kSecondPressMs;
    clickAt(chooser, centreOf(control<QPushButton>(chooser, u"Exit"_s)));
    QCOMPARE(d.script.asked.size(), 0);
    QVERIFY(chooser->isVisible());
    QVERIFY(!d.run.desk.hasEnded());
}

// The due-date chooser's Ok hides it over the checkout screen: the second press, aimed at an
// option that is not selected, chooses nothing.
void TestDoubleClicks::dateChooserOkReturnsAndNothingMore()
{
    GuardedDesk d;
    QVERIFY(d.reachMenu());
    clickAt(d.menu, centreOf(d.menuButton(u"bCheckout"_s)));
    ScreenWindow* checkout = d.run.desk.screens().checkout.window();
    QVERIFY(checkout && checkout->isVisible());
    d.ms += 5000;
    const QStringList settingsBefore = d.settings();

    bool chooserShown = false;
    WhileModal dateChooser([&](QWidget* shown) {
        chooserShown = true;
        d.ms += 5000;
        clickAt(shown, centreOf(control<QPushButton>(shown, u"Ok"_s)));
    });
    clickAt(checkout, centreOf(control<QPushButton>(checkout, u"ChangeSpecialDate"_s)));
    QVERIFY(chooserShown && !dateChooser.timedOut);

    d.ms += kSecondPressMs;
    auto* threeWeeks = control<QRadioButton>(checkout, u"DateDue_3"_s);
    clickAt(checkout, threeWeeks->mapToGlobal(QPoint(6, threeWeeks->height() / 2)));
    QVERIFY(!threeWeeks->isChecked());
    QCOMPARE(d.settings(), settingsBefore);
}

// The library chooser's Exit asks in a real message box, which opens over the button: the
// second press, on the box's Yes, is ignored; the question is answered as the operator then
// decides (here Esc, No), and the program goes on.
void TestDoubleClicks::libraryChooserExitAsksAndTheSecondPressDoesNotAnswer()
{
    GuardedDesk d;
    QVERIFY(TestFiles::write(d.run.settingsFile(),
                             "[Default]\r\nLogDrive=C:\\\r\nDisplayProperties=0\r\n"));
    QVERIFY(d.run.desk.start());
    LibChooser* chooser = d.run.desk.libChooser();
    QVERIFY(chooser && QTest::qWaitForWindowActive(chooser));
    d.ms += 10000;

    QtMessageBoxes realBoxes;
    MessageBox::Presenter* scripted = MessageBox::setPresenter(&realBoxes);
    QString asked;
    bool stayedOpen = false;
    WhileModal box([&](QWidget* shown) {
        auto* question = qobject_cast<QMessageBox*>(shown);
        QVERIFY(question);
        asked = question->text();
        d.ms += kSecondPressMs;
        clickAt(question, centreOf(question->button(QMessageBox::Yes)));
        stayedOpen = question->isVisible();
        QTest::keyClick(question, Qt::Key_Escape);
    });
    clickAt(chooser, centreOf(control<QPushButton>(chooser, u"Exit"_s)));
    MessageBox::setPresenter(scripted);

    QVERIFY(box.ran && !box.timedOut);
    QCOMPARE(asked, MessageTexts::exitQuestion());
    QVERIFY(stayedOpen);
    QVERIFY(!d.run.desk.hasEnded());
    QVERIFY(chooser->isVisible());
}

// Keys are never ignored: a scan right after a click opened the screen is written.
void TestDoubleClicks::keysRightAfterAWindowOpensCount()
{
    GuardedDesk d;
    QVERIFY(d.reachMenu());
    clickAt(d.menu, centreOf(d.menuButton(u"bCheckinReserve"_s)));
    ScreenWindow* opened = d.run.desk.screens().checkinReserve.window();
    QVERIFY(opened && QTest::qWaitForWindowActive(opened));
    scanIntoFocus(u"30000123456786"_s);
    QCOMPARE(listLines(control<QListWidget>(opened, u"CopyDisp"_s)),
             QStringList{u"30000123456786"_s});
    QCOMPARE(d.run.t.logLines().size(), 1);
}

QTEST_MAIN(TestDoubleClicks)
#include "tst_doubleclicks.moc"
