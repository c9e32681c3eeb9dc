/*
 * Drives the desk start-up from its first checks to the first windows and the exit, and checks
 * what the operator is told and what reaches the settings and log files. Each test builds a
 * DeskRun or its own station with a single-instance lock, writes a settings or log file as needed,
 * queues answers in a MessageScript, calls start() and then clicks the buttons of the windows that
 * appear. The MessageScript records every question in `asked`, and its onAsked hook checks which
 * windows exist or show at the moment a box is asked, so the order of boxes and windows is tested.
 * FailingFileCalls, a folder in place of the settings file and a lock folder that cannot be used
 * make the writes and the lock fail.
 */
#include "common/FailingFileCalls.h"
#include "common/MessageScript.h"
#include "common/TestFiles.h"
#include "common/TestStation.h"

#include "core/platform/IniFile.h"
#include "core/platform/MessageTexts.h"
#include "core/platform/SingleInstance.h"
#include "gui/app/Chooser.h"
#include "gui/app/DeskApplication.h"
#include "gui/app/LibChooser.h"
#include "gui/platform/Forms.h"
#include "gui/screens/DateChooser.h"
#include "gui/settings/SettingEdit.h"
#include "support/MessageBoxes.h"
#include "support/WindowDriving.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <optional>

using namespace Qt::StringLiterals;
using namespace WindowTesting;
using MessageBox::Answer;
using MessageBox::Buttons;
using MessageBox::Icon;

namespace {

// A log line from before the test clock's day, so a start that finds the log asks the existing-log
// question.
const QByteArray kEarlierLog = "20010313 09:30:00 earlier record\r\n";

// A settings file the start-up reads as it stands: LogDrive marks the current layout, so no
// conversion runs; keys left out take their read defaults.
void writeSettings(const TestStation& t, const QStringList& defaultKeys,
                   const QStringList& internalKeys = {})
{
    QString text = u"[Default]\r\nLogDrive=C:\\\r\n"_s;
    for (const QString& line : defaultKeys) {
        text += line + u"\r\n"_s;
    }
    text += u"[Internal]\r\n"_s;
    for (const QString& line : internalKeys) {
        text += line + u"\r\n"_s;
    }
    // Written as Latin-1, so a code such as "\xDF" lands in the file as one byte.
    QVERIFY(TestFiles::write(t.path(kSettingsName), text.toLatin1()));
}

QString saved(const TestStation& t, const QString& section, const QString& key)
{
    // The "<absent>" fallback tells a missing key apart from one saved empty.
    return IniFile(t.path(kSettingsName)).read(section, key, u"<absent>"_s);
}

// Checks every field the desk puts in a box; the title is always the program name.
void compareRequest(const MessageBox::Request& request, const QString& text, Buttons buttons,
                    Icon icon)
{
    QCOMPARE(request.title, u"Brenlowick"_s);
    QCOMPARE(request.text, text);
    QCOMPARE(request.buttons, buttons);
    QCOMPARE(request.icon, icon);
}

// Shared by the scripted and the real-box exit tests, so both pin the same wording.
const QString kExitQuestion = u"Do you want to exit the Brenlowick program?"_s;

} // namespace

// Each private slot is one test; a slot ending in _data fills the rows that the slot of the same
// name reads with QFETCH.
class TestStartup : public QObject {
    Q_OBJECT

private Q_SLOTS:

    void firstStartShowsEditorAndPreparesLogAfterAccept();
    void hiddenEditorGoesToLogThenLibraryChooser_data();
    void hiddenEditorGoesToLogThenLibraryChooser();
    void policiesAreOfferedAndSavedCleaned_data();
    void policiesAreOfferedAndSavedCleaned();
    void confirmationNoKeepsMenuUnshown_data();
    void confirmationNoKeepsMenuUnshown();
    void libraryChooserExitAsksFirst_data();
    void libraryChooserExitAsksFirst();
    void exitQuestionInRealMessageBox_data();
    void exitQuestionInRealMessageBox();
    void secondCopyIsRefusedAndTouchesNothing();
    void lockFolderUnusable_data();
    void lockFolderUnusable();
    void unreadableSettingsAskBeforeAnyWindow_data();
    void unreadableSettingsAskBeforeAnyWindow();
    void failedStartupWritesAreTold_data();
    void failedStartupWritesAreTold();
    void failedSavesAreToldWithTheReason_data();
    void failedSavesAreToldWithTheReason();
    void everyWindowCarriesTheProgramIcon();
    void libraryListShowsTheWidestCodeWhole();
    void libraryListNeverOffersAnEmptyCode();
    void clockBehindLogIsTold_data();
    void clockBehindLogIsTold();
};

void TestStartup::libraryListShowsTheWidestCodeWhole()
{
    DeskRun run;
    // Ten W's and ten M's are long, wide codes; ten is the most letters the cleaning keeps, as the
    // "punctuation and length" row shows.
    writeSettings(run.t, {u"DisplayProperties=0"_s, u"Libraries=WWWWWWWWWW,MMMMMMMMMM,A"_s});
    MessageScript script;
    QVERIFY(run.desk.start());
    auto* list = control<QComboBox>(run.desk.libChooser(), u"LibList"_s);
    for (int i = 0; i < list->count(); ++i) {
        // The pixel width of each entry in the list's own font must fit the room Forms gives the
        // drop-down, or the code would be cut off.
        QVERIFY2(list->fontMetrics().horizontalAdvance(list->itemText(i)) <=
                     Forms::dropDownRoom(list),
                 qPrintable(list->itemText(i)));
    }
    // The list's right edge stays inside the chooser, so the window does not clip it.
    QVERIFY(list->geometry().right() < run.desk.libChooser()->width());
    // Its labels show text as it is, never as rich text.
    for (const QLabel* label : run.desk.libChooser()->findChildren<QLabel*>()) {
        // Plain text, so a code or label holding markup characters is shown as typed.
        QCOMPARE(label->textFormat(), Qt::PlainText);
    }
}

// A code of letters no code keeps ("ßß") would give the records an empty library: the chooser
// leaves it out, and the next save writes the list as offered.
void TestStartup::libraryListNeverOffersAnEmptyCode()
{
    DeskRun run;
    writeSettings(run.t, {u"DisplayProperties=0"_s, u"Libraries=ORMIK,\xDF\xDF,main"_s});
    MessageScript script;
    QVERIFY(run.desk.start());
    auto* list = control<QComboBox>(run.desk.libChooser(), u"LibList"_s);
    QStringList offered;
    for (int i = 0; i < list->count(); ++i) {
        offered.append(list->itemText(i));
    }
    // "main" is offered upper-cased and the "\xDF\xDF" code is gone, in the order stored.
    QCOMPARE(offered, (QStringList{u"ORMIK"_s, u"MAIN"_s}));
    // The in-memory list already matches what was offered, so the next save writes it without
    // further cleaning.
    QCOMPARE(run.t.station.settings().libraryList(), offered);
}

void TestStartup::unreadableSettingsAskBeforeAnyWindow_data()
{
    QTest::addColumn<bool>("startOnDefaults");

    QTest::newRow("No ends the run") << false;
    QTest::newRow("Yes runs on defaults") << true;
}

// A settings file that is there but cannot be read is told before any window, and is never
// written, whatever the answer.
void TestStartup::unreadableSettingsAskBeforeAnyWindow()
{
    QFETCH(bool, startOnDefaults);

    DeskRun run;
    // The explicit length of 44 keeps the trailing NUL byte: 11 + 18 + 14 bytes of text plus the
    // NUL. The one-argument constructor would stop at the NUL.
    const QByteArray content("[Default]\r\nStationNumber=12\r\nLogDrive=N:\\\r\n\0", 44);
    QVERIFY(TestFiles::write(run.settingsFile(), content));
    // The time is checked as well as the bytes, so even a rewrite of identical content would fail
    // the test.
    const QDateTime modified = QFileInfo(run.settingsFile()).lastModified();

    MessageScript script;
    bool windowShownWhenAsked = false;
    // Runs when the box is asked and notes whether any top-level window is visible by then.
    script.onAsked = [&](const MessageBox::Request&) {
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            windowShownWhenAsked = windowShownWhenAsked || window->isVisible();
        }
    };
    script.answer(startOnDefaults ? Answer::Yes : Answer::No);
    // No makes start() return false; Yes lets it go on with defaults.
    QCOMPARE(run.desk.start(), startOnDefaults);

    QCOMPARE(script.asked.size(), 1);
    const MessageBox::Request& box = script.asked.first();
    compareRequest(box,
                   MessageTexts::settingsUnreadable().arg(run.settingsFile(),
                                                          MessageTexts::settingsFileHasNul()),
                   Buttons::YesNo, Icon::Exclamation);
    // Pins the English wording, not only the agreement with the MessageTexts template.
    QVERIFY(box.text.startsWith(u"The settings file "_s + run.settingsFile() +
                                u" could not be read: it holds a NUL byte"_s));
    // No is the default, so pressing Enter does not run the station on defaults.
    QCOMPARE(box.defaultAnswer, Answer::No);
    QVERIFY(!windowShownWhenAsked);

    if (!startOnDefaults) {
        QVERIFY(run.desk.hasEnded());
        QVERIFY(!run.desk.settingEdit());
        QVERIFY(!QFileInfo::exists(run.t.logPath()));
    } else {
        // The start-up defaults, the settings editor first; through to the end of the run
        // nothing is written to the file and no failed save is told.
        QCOMPARE(run.t.station.settings().stationNumber(), u"1"_s);
        SettingEdit* editor = run.desk.settingEdit();
        QVERIFY(editor && editor->isVisible());
        // The hook is dropped here; windows are meant to show from now on.
        script.onAsked = nullptr;
        control<QPushButton>(editor, u"Accept"_s)->click();
        LibChooser* chooser = run.desk.libChooser();
        QVERIFY(chooser && chooser->isVisible());
        script.answerYes();
        control<QPushButton>(chooser, u"Ok"_s)->click();
        QVERIFY(run.desk.chooser() && run.desk.chooser()->isVisible());
        control<QPushButton>(run.desk.chooser(), u"Exit"_s)->click();
        QVERIFY(run.desk.hasEnded());
        // The unreadable-file question and the library confirmation; the menu's Exit asks nothing
        // more, and no failed save is told.
        QCOMPARE(script.asked.size(), 2);
    }
    QCOMPARE(TestFiles::read(run.settingsFile()), content);
    QCOMPARE(QFileInfo(run.settingsFile()).lastModified(), modified);
}

// A failed save is told with the reason, once per run: the exit save failing as the
// default-header write did is not told again; one failing for another reason is.
void TestStartup::failedStartupWritesAreTold_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file
    QTest::addColumn<bool>("created");

    // With no file, the start-up creates one; the failing write leaves no file and is told as "not
    // created".
    QTest::newRow("first start") << QByteArray() << true;
    // With no LogDrive key, the file is converted on reading, and that conversion write is the one
    // that fails.
    QTest::newRow("conversion") << QByteArray("[Default]\r\nLibraries=MAIN\r\n") << false;
    QTest::newRow("record-date order of a read file")
        << QByteArray("[Default]\r\nLogDrive=C:\\\r\nDisplayProperties=0\r\n") << false;
}

// A full disk at the start-up's write: the operator is told, before any window, what the file
// now holds (nothing, or its settings as before); the run goes on.
void TestStartup::failedStartupWritesAreTold()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, created);

    FailingFileCalls calls; // outlives the run, which writes through it
    // Only the write step fails, and its reason is the no-space error text.
    calls.failing = FailingFileCalls::Step::Write;
    DeskRun run;
    if (!content.isEmpty()) {
        QVERIFY(TestFiles::write(run.settingsFile(), content));
    }
    // Set after TestFiles has written the file, so that preparation is not made to fail.
    run.t.station.store().setFileCalls(calls);
    MessageScript script;
    bool windowShownWhenTold = false;
    script.onAsked = [&](const MessageBox::Request&) {
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            windowShownWhenTold = windowShownWhenTold || window->isVisible();
        }
    };
    script.answerOk();
    QVERIFY(run.desk.start());

    QCOMPARE(script.asked.size(), 1);
    const QString reason = qt_error_string(ENOSPC);
    compareRequest(script.asked.first(),
                   (created ? MessageTexts::settingsNotCreated() : MessageTexts::settingsNotSaved())
                       .arg(run.settingsFile(), reason),
                   Buttons::Ok, Icon::Exclamation);
    QVERIFY(!windowShownWhenTold);
    // A new file is never left half-made; an old one keeps the exact bytes it had.
    QCOMPARE(QFileInfo::exists(run.settingsFile()), !created);
    if (!created) {
        QCOMPARE(TestFiles::read(run.settingsFile()), content);
    }
}

void TestStartup::failedSavesAreToldWithTheReason_data()
{
    QTest::addColumn<bool>("sameReason");
    QTest::newRow("the same reason at exit") << true;
    QTest::newRow("another reason at exit") << false;
}

void TestStartup::failedSavesAreToldWithTheReason()
{
    QFETCH(bool, sameReason);

    DeskRun run;
    writeSettings(run.t, {u"DisplayProperties=0"_s, u"Libraries=ALPHA"_s});
    MessageScript script;
    QVERIFY(run.desk.start());
    // The settings file gives way to a folder while the station runs.
    QVERIFY(QFile::remove(run.settingsFile()));
    // A folder where the file was makes each save fail with the is-a-folder reason.
    QVERIFY(QDir().mkdir(run.settingsFile()));
    const QString told = MessageTexts::settingsNotSaved().arg(run.settingsFile(),
                                                              MessageTexts::settingsFileIsFolder());

    script.answerYes(); // the library
    script.answerOk();  // the header could not be saved
    // Ok asks to confirm the library, then saves the receipt header, and that save fails.
    control<QPushButton>(run.desk.libChooser(), u"Ok"_s)->click();
    QCOMPARE(script.asked.size(), 2);
    compareRequest(script.asked.at(1), told, Buttons::Ok, Icon::Exclamation);
    // The header is kept in memory even though the file could not take it.
    QCOMPARE(run.t.station.settings().receiptHeader(), u"ALPHA LIBRARY|"_s);

    if (!sameReason) {
        // The folder goes, but a setting now holds a character Windows-1252 cannot write:
        // there is no file now, and none is made.
        QVERIFY(QDir().rmdir(run.settingsFile()));
        // The folder is gone and nothing is in its place, so the exit save would create the file,
        // and it fails on this character.
        run.t.station.settings().setReceiptHeader(u"\u0150|"_s);
        script.answerOk();
    }
    control<QPushButton>(run.desk.chooser(), u"Exit"_s)->click();
    QVERIFY(run.desk.hasEnded());
    if (sameReason) {
        // The exit save fails for the reason already told, so no third box is shown and the folder
        // stays.
        QCOMPARE(script.asked.size(), 2);
        QVERIFY(QFileInfo(run.settingsFile()).isDir());
    } else {
        // A new reason is told once more, as "not created" because no file exists any longer.
        QCOMPARE(script.asked.size(), 3);
        compareRequest(
            script.asked.at(2),
            MessageTexts::settingsNotCreated().arg(
                run.settingsFile(), MessageTexts::settingsCharacterNotWritable().arg(u"\u0150"_s)),
            Buttons::Ok, Icon::Exclamation);
    }
}

void TestStartup::everyWindowCarriesTheProgramIcon()
{
    Forms::installProgramIcon();
    const QIcon icon = QApplication::windowIcon();
    // Each size is checked as an exact entry in the icon, not as a scaled copy.
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        QVERIFY2(icon.availableSizes().contains(QSize(size, size)),
                 qPrintable(QString::number(size)));
        const QImage image = icon.pixmap(QSize(size, size)).toImage();
        QCOMPARE(image.size(), QSize(size, size));
        // Drawn, not blank: the blue cover fills the middle.
        const QColor middle = image.pixelColor(size / 4, size / 2);
        QVERIFY2(middle.alpha() == 255 && middle.blue() > middle.red(), qPrintable(middle.name()));
    }
    DeskRun run;
    MessageScript script;
    QVERIFY(run.desk.start());
    // The same cache key means the editor holds the very icon the application set.
    QCOMPARE(run.desk.settingEdit()->windowIcon().cacheKey(), icon.cacheKey());
    // A real message box carries it too.
    QMessageBox box;
    // A QMessageBox made with no icon set takes the application's window icon.
    QCOMPARE(box.windowIcon().cacheKey(), icon.cacheKey());
    // The icon is cleared so that later tests start without it.
    QApplication::setWindowIcon(QIcon());
}

void TestStartup::firstStartShowsEditorAndPreparesLogAfterAccept()
{
    DeskRun run;
    // A log already there makes Accept lead to the existing-log question.
    QVERIFY(TestFiles::write(run.t.logPath(), kEarlierLog));
    MessageScript script;

    QVERIFY(run.desk.start());
    // With no settings file, start() writes one. DisplayProperties=1 is why the editor is shown
    // first; the other tests store 0 to skip it.
    QVERIFY(QFileInfo::exists(run.settingsFile()));
    QCOMPARE(saved(run.t, u"Default"_s, u"DisplayProperties"_s), u"1"_s);
    const QPointer<SettingEdit> editor = run.desk.settingEdit();
    QVERIFY(editor && editor->isVisible());
    QCOMPARE(editor->windowTitle(), u"Brenlowick - Edit Settings"_s);
    QVERIFY(!run.desk.libChooser());
    // Neither the log question nor the due-date chooser's load has happened yet.
    QVERIFY(script.asked.isEmpty());
    QVERIFY(!run.desk.dateChooser().window());

    bool editorHiddenWhenAsked = false;
    bool chooserAbsentWhenAsked = false;
    // Checks the order at the moment the log question is asked: editor already hidden, library
    // chooser not yet built.
    script.onAsked = [&](const MessageBox::Request&) {
        editorHiddenWhenAsked = editor && !editor->isVisible();
        chooserAbsentWhenAsked = !run.desk.libChooser();
    };
    script.answerYes(); // append to the existing log
    control<QPushButton>(editor, u"Accept"_s)->click();

    QCOMPARE(script.asked.size(), 1);
    QVERIFY2(script.asked.first().text.startsWith(u"There is an existing log file from "_s),
             qPrintable(script.asked.first().text));
    QVERIFY(editorHiddenWhenAsked);
    QVERIFY(chooserAbsentWhenAsked);
    QVERIFY(run.desk.dateChooser().window());
    QVERIFY(run.desk.libChooser() && run.desk.libChooser()->isVisible());
    QTRY_VERIFY(!editor); // closed for good by the library chooser
    // Yes appends, so the earlier bytes are left exactly as they were.
    QCOMPARE(run.t.logBytes(), kEarlierLog);
    QVERIFY(!run.desk.hasEnded());
}

void TestStartup::hiddenEditorGoesToLogThenLibraryChooser_data()
{
    QTest::addColumn<QString>("selected");
    QTest::addColumn<int>("offeredIndex");
    QTest::addColumn<QString>("savedIndex");

    QTest::newRow("first") << u"0"_s << 0 << u"0"_s;
    QTest::newRow("middle") << u"1"_s << 1 << u"1"_s;
    QTest::newRow("last") << u"2"_s << 2 << u"2"_s;
    // A stored index past the end of three entries falls back to the last one, index 2, and so
    // does 5.
    QTest::newRow("one past the last") << u"3"_s << 2 << u"2"_s;
    QTest::newRow("far past the last") << u"5"_s << 2 << u"2"_s;
}

void TestStartup::hiddenEditorGoesToLogThenLibraryChooser()
{
    QFETCH(QString, selected);
    QFETCH(int, offeredIndex);
    QFETCH(QString, savedIndex);

    DeskRun run;
    writeSettings(run.t, {u"DisplayProperties=0"_s, u"Libraries=ALPHA,BETA,GAMMA"_s},
                  {u"SelectedLibrary="_s + selected});
    QVERIFY(TestFiles::write(run.t.logPath(), kEarlierLog));
    MessageScript script;
    // These start as true, so only a hook that really runs can turn them false.
    bool editorShownWhenAsked = true;
    bool chooserBuiltWhenAsked = true;
    script.onAsked = [&](const MessageBox::Request&) {
        editorShownWhenAsked = run.desk.settingEdit() && run.desk.settingEdit()->isVisible();
        chooserBuiltWhenAsked = run.desk.libChooser() != nullptr;
    };
    script.answerYes(); // append to the existing log

    QVERIFY(run.desk.start());

    QCOMPARE(script.asked.size(), 1);
    QVERIFY(script.asked.first().text.startsWith(u"There is an existing log file from "_s));
    QVERIFY(!editorShownWhenAsked);
    QVERIFY(!chooserBuiltWhenAsked);
    QVERIFY(!run.desk.settingEdit() || !run.desk.settingEdit()->isVisible());
    LibChooser* chooser = run.desk.libChooser();
    QVERIFY(chooser && chooser->isVisible());
    QCOMPARE(chooser->windowTitle(), u"Library Chooser"_s);
    auto* list = control<QComboBox>(chooser, u"LibList"_s);
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->currentIndex(), offeredIndex);
    // The lowered index is already in the in-memory settings before any save.
    QCOMPARE(run.t.station.settings().text(StationSettings::Key::SelectedLibrary), savedIndex);

    // The lowered index reaches the file with the next save.
    script.onAsked = nullptr;
    // Yes answers the exit question that the chooser's Exit asks.
    script.answerYes();
    control<QPushButton>(chooser, u"Exit"_s)->click();
    QVERIFY(run.desk.hasEnded());
    QCOMPARE(saved(run.t, u"Internal"_s, u"SelectedLibrary"_s), savedIndex);
}

void TestStartup::policiesAreOfferedAndSavedCleaned_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<QString>("savedList");

    // The blank is removed and the letters are upper-cased.
    QTest::newRow("blank inside") << u"ORMIK,main branch"_s
                                  << QStringList{u"ORMIK"_s, u"MAINBRANCH"_s}
                                  << u"ORMIK,MAINBRANCH"_s;
    // The dot is dropped, the underscore and digit stay, and "longbranchname" is cut to its first
    // ten letters.
    QTest::newRow("punctuation and length")
        << u"east_1,north.west,longbranchname"_s
        << QStringList{u"EAST_1"_s, u"NORTHWEST"_s, u"LONGBRANCH"_s}
        << u"EAST_1,NORTHWEST,LONGBRANCH"_s;
}

void TestStartup::policiesAreOfferedAndSavedCleaned()
{
    QFETCH(QString, stored);
    QFETCH(QStringList, offered);
    QFETCH(QString, savedList);

    DeskRun run;
    writeSettings(run.t, {u"DisplayProperties=0"_s, u"Libraries="_s + stored});
    MessageScript script;
    QVERIFY(run.desk.start());

    LibChooser* chooser = run.desk.libChooser();
    QVERIFY(chooser);
    auto* list = control<QComboBox>(chooser, u"LibList"_s);
    QCOMPARE(comboEntries(list), offered);

    // The last entry is picked to show the station takes the cleaned code, not the stored one.
    list->setCurrentIndex(list->count() - 1);
    script.answerYes();
    control<QPushButton>(chooser, u"Ok"_s)->click();
    QCOMPARE(run.t.station.library(), offered.last());
    Chooser* menu = run.desk.chooser();
    QVERIFY(menu && menu->isVisible());
    // Nothing has saved the list yet.
    QCOMPARE(saved(run.t, u"Default"_s, u"Libraries"_s), stored);

    control<QPushButton>(menu, u"Exit"_s)->click();
    QVERIFY(run.desk.hasEnded());
    // Exit saves, and the list reaches the file only in its cleaned form.
    QCOMPARE(saved(run.t, u"Default"_s, u"Libraries"_s), savedList);
}

void TestStartup::confirmationNoKeepsMenuUnshown_data()
{
    QTest::addColumn<bool>("byEnterKey");

    QTest::newRow("Ok button") << false;
    QTest::newRow("Enter key") << true;
}

void TestStartup::confirmationNoKeepsMenuUnshown()
{
    QFETCH(bool, byEnterKey);

    DeskRun run;
    writeSettings(run.t, {u"DisplayProperties=0"_s, u"Libraries=ALPHA,BETA"_s},
                  {u"SelectedLibrary=1"_s});
    MessageScript script;
    QVERIFY(run.desk.start());
    LibChooser* chooser = run.desk.libChooser();
    QVERIFY(chooser);
    auto* list = control<QComboBox>(chooser, u"LibList"_s);
    // Return on the list confirms just as the Ok button does.
    const auto confirm = [&] {
        if (byEnterKey) {
            QTest::keyClick(list, Qt::Key_Return);
        } else {
            control<QPushButton>(chooser, u"Ok"_s)->click();
        }
    };

    script.answerNo();
    confirm();
    QCOMPARE(script.asked.size(), 1);
    // The library confirmation carries no icon, unlike the exit question.
    compareRequest(script.asked.first(), u"Station Library is: BETA"_s, Buttons::YesNo, Icon::None);
    // The station library is set even when the answer is No.
    QCOMPARE(run.t.station.library(), u"BETA"_s);
    QVERIFY(!run.desk.chooser() || !run.desk.chooser()->isVisible());
    QVERIFY(chooser->isVisible());
    QVERIFY(!run.desk.hasEnded());

    // The operator picks again; Yes leads on to the main menu.
    list->setCurrentIndex(0);
    script.answerYes();
    confirm();
    QCOMPARE(script.asked.size(), 2);
    QCOMPARE(script.asked.last().text, u"Station Library is: ALPHA"_s);
    QCOMPARE(run.t.station.library(), u"ALPHA"_s);
    QVERIFY(run.desk.chooser() && run.desk.chooser()->isVisible());
    QVERIFY(!chooser->isVisible());
    // The choice is not stored: the next start offers the same policy again.
    QCOMPARE(run.t.station.settings().text(StationSettings::Key::SelectedLibrary), u"1"_s);
}

void TestStartup::libraryChooserExitAsksFirst_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("yes");

    // Three ways to leave, each with both answers: six rows.
    for (const QString& how : {u"Exit button"_s, u"Esc key"_s, u"close box"_s}) {
        QTest::addRow("%s, No", qPrintable(how)) << how << false;
        QTest::addRow("%s, Yes", qPrintable(how)) << how << true;
    }
}

void TestStartup::libraryChooserExitAsksFirst()
{
    QFETCH(QString, how);
    QFETCH(bool, yes);

    DeskRun run;
    writeSettings(run.t, {u"DisplayProperties=0"_s, u"StationUser=BEFORE"_s});
    MessageScript script;
    QVERIFY(run.desk.start());
    const QPointer<LibChooser> chooser = run.desk.libChooser();
    QVERIFY(chooser);
    // Changed in memory after the start, so a saving exit writes "AFTER" and a kept run leaves the
    // file as it is.
    run.t.station.settings().setText(StationSettings::Key::StationUser, u"AFTER"_s);
    const QByteArray fileBefore = TestFiles::read(run.settingsFile());
    QSignalSpy ended(&run.desk, &DeskApplication::ended);

    script.answer(yes ? Answer::Yes : Answer::No);
    if (how == u"Exit button"_s) {
        control<QPushButton>(chooser, u"Exit"_s)->click();
    } else if (how == u"Esc key"_s) {
        QTest::keyClick(chooser, Qt::Key_Escape);
    } else {
        // close() sends a close event, which must ask the same question as the button does.
        chooser->close();
    }

    QCOMPARE(script.asked.size(), 1);
    compareRequest(script.asked.first(), kExitQuestion, Buttons::YesNo, Icon::Exclamation);
    QCOMPARE(run.desk.hasEnded(), yes);
    QCOMPARE(ended.size(), yes ? 1 : 0);
    // The QPointer is null if Yes deleted the chooser, so the check holds either way.
    QCOMPARE(chooser && chooser->isVisible(), !yes);
    if (yes) {
        QCOMPARE(saved(run.t, u"Default"_s, u"StationUser"_s), u"AFTER"_s);
    } else {
        QCOMPARE(TestFiles::read(run.settingsFile()), fileBefore);
    }
    // The main menu is never built from the library chooser's exit.
    QVERIFY(!run.desk.chooser());
}

void TestStartup::exitQuestionInRealMessageBox_data()
{
    QTest::addColumn<int>("press"); // a QMessageBox::StandardButton, or 0 for the Esc key
    QTest::addColumn<bool>("ends");

    QTest::newRow("Yes") << int(QMessageBox::Yes) << true;
    QTest::newRow("No") << int(QMessageBox::No) << false;
    // Esc on the real box counts as No.
    QTest::newRow("Esc means No") << 0 << false;
}

void TestStartup::exitQuestionInRealMessageBox()
{
    QFETCH(int, press);
    QFETCH(bool, ends);

    DeskRun run;
    writeSettings(run.t, {u"DisplayProperties=0"_s});
    QPointer<LibChooser> chooser;
    {
        // The script lives only through start(), so the exit question below goes to the real box
        // that RealMessageBox drives.
        MessageScript script;
        QVERIFY(run.desk.start());
        chooser = run.desk.libChooser();
    }
    QVERIFY(chooser && chooser->isVisible());

    RealMessageBox real([press](QMessageBox* box) {
        if (press == 0) {
            QTest::keyClick(box, Qt::Key_Escape);
        } else {
            // The int column is turned back into the standard button to click.
            box->button(QMessageBox::StandardButton(press))->click();
        }
    });
    const RealMessageBox::Seen& seen = real.seen();

    control<QPushButton>(chooser, u"Exit"_s)->click();

    QVERIFY(seen.answered);
    QCOMPARE(seen.title, u"Brenlowick"_s);
    QCOMPARE(seen.text, kExitQuestion);
    // The real box shows Warning for the exit question, which the scripted tests see as
    // Icon::Exclamation.
    QCOMPARE(seen.icon, QMessageBox::Warning);
    QCOMPARE(seen.buttons, QMessageBox::Yes | QMessageBox::No);
    // Yes is the default here, unlike the No default of the unreadable-settings question.
    QCOMPARE(seen.defaultButton, QMessageBox::Yes);
    QCOMPARE(run.desk.hasEnded(), ends);
    QCOMPARE(chooser && chooser->isVisible(), !ends);
}

void TestStartup::secondCopyIsRefusedAndTouchesNothing()
{
    TestStation first;
    QTemporaryDir lockFolder;
    // Held in optionals so the first desk and then its lock can be destroyed in that order further
    // down.
    std::optional<SingleInstance> firstInstance(std::in_place, lockFolder.path());
    std::optional<DeskApplication> firstDesk(std::in_place, first.station, *firstInstance);
    QVERIFY(firstDesk->start());
    QVERIFY(firstDesk->settingEdit() && firstDesk->settingEdit()->isVisible());

    const QString settingsFile = first.path(kSettingsName);
    const QByteArray bytesBefore = TestFiles::read(settingsFile);
    const QDateTime modifiedBefore = QFileInfo(settingsFile).lastModified();
    // Hidden entries are counted too, so a dot-named lock or temporary file made in the folder
    // would show.
    const auto listing = [&first] {
        return QDir(first.folder.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    const QStringList filesBefore = listing();
    // The first start has written a settings file, so the byte check below compares real content.
    QVERIFY(!bytesBefore.isEmpty());

    // A second copy of the program in the same folder.
    ManualClock clock;
    RecordingReceiptPrinter printer;
    // A second station on the same folder with its own clock and printer, and a lock on the same
    // lock folder.
    Station second(first.folder.path(), clock, printer);
    SingleInstance secondInstance(lockFolder.path());
    DeskApplication secondDesk(second, secondInstance);
    {
        MessageScript script;
        script.answerOk();
        QVERIFY(!secondDesk.start());
        QCOMPARE(script.asked.size(), 1);
        compareRequest(script.asked.first(), u"Brenlowick is already running."_s, Buttons::Ok,
                       Icon::None);
    }
    QVERIFY(secondDesk.hasEnded());
    QVERIFY(!secondDesk.settingEdit());
    QVERIFY(!secondDesk.libChooser());
    // Nothing was read or set: not even the start-up defaults.
    QVERIFY(second.settings().stationUser().isEmpty());
    QVERIFY(second.settings().fcValue().isEmpty());
    QCOMPARE(TestFiles::read(settingsFile), bytesBefore);
    QCOMPARE(QFileInfo(settingsFile).lastModified(), modifiedBefore);
    // Not a single file was added to or taken from the folder.
    QCOMPARE(listing(), filesBefore);
    QVERIFY(!firstDesk->hasEnded());
    QVERIFY(firstDesk->settingEdit()->isVisible());

    // Once the first copy is gone, the next start is not refused.
    firstDesk.reset();
    firstInstance.reset();
    // A fresh station folder, but the same lock folder as before.
    TestStation third;
    SingleInstance thirdInstance(lockFolder.path());
    DeskApplication thirdDesk(third.station, thirdInstance);
    QVERIFY(thirdDesk.start());
    QVERIFY(thirdDesk.settingEdit() && thirdDesk.settingEdit()->isVisible());
}

void TestStartup::lockFolderUnusable_data()
{
    QTest::addColumn<QString>("folder"); // below a fresh temporary folder
    QTest::addColumn<QString>("reason");

    // The reasons are the system's error texts for a missing path and for a path part that is a
    // file.
    QTest::newRow("missing folder") << u"gone"_s << u"No such file or directory"_s;
    QTest::newRow("a file where the folder should be") << u"file"_s << u"Not a directory"_s;
}

// A start-up that cannot make its lock file says what failed instead of claiming that another
// copy runs, and ends touching nothing.
void TestStartup::lockFolderUnusable()
{
    QFETCH(QString, folder);
    QFETCH(QString, reason);

    QTemporaryDir base;
    // The file named "file" lets the second row put the lock folder below a plain file.
    QVERIFY(TestFiles::write(base.filePath(u"file"_s), "x"));
    const QString lockFolder = base.filePath(folder);
    TestStation desk;
    SingleInstance instance(lockFolder);
    DeskApplication application(desk.station, instance);
    MessageScript script;
    script.answerOk();
    QVERIFY(!application.start());
    QCOMPARE(script.asked.size(), 1);
    // The lock file is ".brenlowick.lock" in the given folder, and the system's reason is added in
    // brackets.
    compareRequest(script.asked.first(),
                   u"Brenlowick cannot start: it could not check whether another copy is "
                   u"running, because its lock file "_s +
                       lockFolder + u"/.brenlowick.lock could not be opened ("_s + reason + u")."_s,
                   Buttons::Ok, Icon::Exclamation);
    QVERIFY(application.hasEnded());
    QVERIFY(!application.settingEdit());
    // The start ends before any settings file is made.
    QVERIFY(!QFileInfo::exists(desk.path(kSettingsName)));
}

// Builds main to run every private slot of TestStartup. The moc include supplies the meta-object
// for the Q_OBJECT class declared in this source file.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"

void TestStartup::clockBehindLogIsTold_data()
{
    // The station's clock stands at 14:05:33 on 14 March 2001.
    QTest::addColumn<QByteArray>("log");
    // An empty string means nothing is told for that row.
    QTest::addColumn<QString>("told");
    // The answer to the existing-log question: Yes appends, No archives the log.
    QTest::addColumn<bool>("append");

    // In the same stamp pattern as the rows below, this record reads 10:00:00 on 14 March, behind
    // the clock.
    const QByteArray earlier =
        "D20010314100000007R ^S01RVFFDESK2^FcNONE^FEMAIN^NQ3000^CF04/04/2001^OM^^O\r\n";
    const auto record = [](const char* stamp) {
        return QByteArray(stamp) + " ^S01CXFFDESK2^FcNONE^FEMAIN^NQ3000^UO2000^OM^^O\r\n";
    };
    const auto told = [](const QString& stamp, const QString& station) {
        return u"The date and time of this station are 14 Mar 2001 14:05:33.\n\nThe newest "
               u"record in the log was written at %1 by station %2.\n\nPlease check the date "
               u"and time of this station before any transaction."_s.arg(stamp, station);
    };
    // 14:05:33 plus 90 minutes is 15:35:33; one second past that is told.
    QTest::newRow("90 minutes and 1 second ahead")
        << earlier + record("D20010314153534012R") << told(u"14 Mar 2001 15:35:34"_s, u"012"_s)
        << true;
    // Exactly 90 minutes ahead is not told, so only a record strictly past the margin counts.
    QTest::newRow("exactly 90 minutes ahead")
        << earlier + record("D20010314153533012R") << QString() << true;
    // One hour ahead is within the margin.
    QTest::newRow("an hour ahead, as after daylight saving falls back")
        << earlier + record("D20010314150533012R") << QString() << true;
    // For this stamp, the expected text shows the date alone.
    QTest::newRow("a year ahead") << earlier + record("D20020101000000007R")
                                  << told(u"1 Jan 2002"_s, u"007"_s) << true;
    // 23:59:59 on the day before is behind the clock.
    QTest::newRow("behind the clock") << record("D20010313235959007R") << QString() << true;
    // The latest stamp of the tail counts, wherever it stands: this station's records written
    // after it with the clock still behind do not hide it.
    QTest::newRow("later stamp earlier in the log")
        << record("D20020101000000007R") + earlier + earlier << told(u"1 Jan 2002"_s, u"007"_s)
        << true;
    // Out of 15 March, 1 January 2002 and 16 March, the 2002 stamp is the latest and its station
    // is named.
    QTest::newRow("the latest of several stations")
        << record("D20010315080000012R") + record("D20020101000000007R") +
               record("D20010316080000003R") + earlier
        << told(u"1 Jan 2002"_s, u"007"_s) << true;
    // Told before the question whose No archives the log away.
    QTest::newRow("told before the log is archived")
        << earlier + record("D20020101000000007R") << told(u"1 Jan 2002"_s, u"007"_s) << false;
    // Cutting 10 bytes removes the line end and part of the record, so the later stamp is skipped
    // and the earlier record, behind the clock, counts.
    QTest::newRow("torn tail with a later stamp is skipped")
        << earlier + record("D20020101000000007R").chopped(10) << QString() << true;
    // The fragment after the last line end is ignored; the whole record before it counts.
    QTest::newRow("whole record before a torn tail")
        << record("D20020101000000007R") + "D20010314" << told(u"1 Jan 2002"_s, u"007"_s) << true;
    // A final line without a stamp is passed over for the record before it.
    QTest::newRow("a last line that is no record is skipped")
        << record("D20020101000000007R") + "not a record\r\n"
        << told(u"1 Jan 2002"_s, u"007"_s) << true;
    QTest::newRow("LF alone ends a whole record")
        << record("D20020101000000007R").replace("\r\n", "\n") << told(u"1 Jan 2002"_s, u"007"_s)
        << true;
}

void TestStartup::clockBehindLogIsTold()
{
    QFETCH(QByteArray, log);
    QFETCH(QString, told);
    QFETCH(bool, append);

    DeskRun run;
    writeSettings(run.t, {u"DisplayProperties=0"_s, u"Libraries=MAIN"_s});
    QVERIFY(TestFiles::write(run.t.logPath(), log));
    MessageScript script;
    if (!told.isEmpty()) {
        // The warning comes before the log question, so its Ok is queued first.
        script.answerOk();
    }
    // The answer to the log question is queued after any warning's Ok.
    append ? script.answerYes() : script.answerNo(); // the existing-log question
    // Set to true, so only the hook running at the warning can prove the chooser absent.
    bool chooserBuiltWhenTold = true;
    script.onAsked = [&](const MessageBox::Request& request) {
        // Only the warning is checked; the log question that follows is ignored.
        if (request.text == told) {
            chooserBuiltWhenTold = run.desk.libChooser() != nullptr;
        }
    };

    QVERIFY(run.desk.start());

    if (told.isEmpty()) {
        QCOMPARE(script.asked.size(), 1);
    } else {
        QCOMPARE(script.asked.size(), 2);
        compareRequest(script.asked.at(0), told, Buttons::Ok, Icon::Exclamation);
        QVERIFY(!chooserBuiltWhenTold);
    }
    QVERIFY(script.asked.last().text.startsWith(u"There is an existing log file from "_s));
    // OK goes on to the library chooser; the log is left as it was, or archived on No.
    QVERIFY(run.desk.libChooser() && run.desk.libChooser()->isVisible());
    // Yes keeps the log in place; No archives it, so the path is empty.
    QCOMPARE(QFileInfo::exists(run.t.logPath()), append);
    if (append) {
        QCOMPARE(run.t.logBytes(), log);
    }
}
