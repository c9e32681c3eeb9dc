/*
 * Drives the station settings editor through Qt Test. Most cases build a SettingEdit over a fresh
 * TestStation's settings and drive map. They work its controls by object name with simulated keys,
 * clicks or the clipboard, then check the widgets and what Accept, Restore or closing leaves in
 * the settings. The Editor helper owns the station, the list-editor runner and the window, and any
 * settings change a case wants shown must come before build(). Message boxes are answered ahead of
 * time through MessageScript, which records each question asked. Cases that need the settings file
 * start a whole desk run through DeskRun.
 */
#include "common/MessageScript.h"
#include "common/TestFiles.h"
#include "common/TestStation.h"
#include "core/platform/MessageTexts.h"
#include "gui/platform/Forms.h"

#include "gui/settings/EditList.h"
#include "gui/settings/ListEditorRunner.h"
#include "gui/settings/SettingEdit.h"
#include "support/WindowDriving.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace WindowTesting;

namespace {

const QString kMark = u"\u00B6"_s; // the ¶ that closes the header box

// The settings editor filled from a test station's settings (start-up defaults unless the test
// changes them before build()).
struct Editor {
    // Owns the station whose settings and drive map the window edits; the window holds references
    // into it, so it must outlive the window, which C++ member destruction order guarantees here.
    TestStation t;
    // Handed to SettingEdit so the Edit buttons open their list editors through it; runListEditor
    // in the cases relies on this.
    ListEditorRunner lists;
    std::unique_ptr<SettingEdit> window;

    StationSettings& settings() { return t.station.settings(); }
    // Creates a new window each call, reading the settings as they are now, so values set on
    // settings() beforehand are the ones shown.
    SettingEdit* build()
    {
        window = std::make_unique<SettingEdit>(t.station.settings(), t.station.drives(), lists);
        return window.get();
    }
    template <typename T>
    T* get(const QString& name) const
    {
        return control<T>(window.get(), name);
    }
    void accept() const { get<QPushButton>(u"Accept"_s)->click(); }
    // Maps the drive letters A and N in the settings file and loads the mapping; false when the
    // file could not be written.
    bool mapDrivesAN()
    {
        if (!TestFiles::write(t.path(kSettingsName), "[Drives]\r\nA=/srv/a\r\nN=/srv/n\r\n")) {
            return false;
        }
        t.station.loadDrives();
        return true;
    }
};

// Types the code into the list editor, adds it and presses Done.
std::function<void(EditList*)> addAndFinish(const QString& code)
{
    return [code](EditList* editor) {
        typeAndAdd(editor, code);
        control<QPushButton>(editor, u"Done"_s)->click();
    };
}

} // namespace

// Each private slot is one case; a slot with a matching _data slot runs once per row, reading its
// columns through QFETCH.
class TestSettingEdit : public QObject {
    Q_OBJECT

private Q_SLOTS:

    void stationNumberCorrectedOnFocusOut_data();
    void stationNumberCorrectedOnFocusOut();
    void typedAndPastedTextFilteredAlike_data();
    void typedAndPastedTextFilteredAlike();
    void fullBoxRefusesKeysAnywhere_data();
    void fullBoxRefusesKeysAnywhere();
    void headerRoundTrip_data();
    void headerRoundTrip();
    void headerBoxToSetting_data();
    void headerBoxToSetting();
    void headerEditedWithKeys_data();
    void headerEditedWithKeys();
    void checkDigitsBoxEnablesCodeLists();
    void logDriveSelection_data();
    void logDriveSelection();
    void restoreUndoesEditsAndListEditing();
    void restoreKeepsDriveWhenNoneMatches_data();
    void restoreKeepsDriveWhenNoneMatches();
    void closeBoxAsksAndEndsWithoutSaving_data();
    void closeBoxAsksAndEndsWithoutSaving();
    void editOfALongListAsksBeforeDroppingCodes_data();
    void editOfALongListAsksBeforeDroppingCodes();
    void headerThatWouldNotComeBackIsRefused_data();
    void headerThatWouldNotComeBackIsRefused();
    void longHeaderFromTheFileIsRefusedOnlyWhenChanged_data();
    void longHeaderFromTheFileIsRefusedOnlyWhenChanged();
    void dropDownsShowTheirValuesWhole_data();
    void dropDownsShowTheirValuesWhole();
};

void TestSettingEdit::headerThatWouldNotComeBackIsRefused_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("refusal");

    const QString tooLong = MessageTexts::headerTooLong();
    // Lines of 49 characters and their bars: five make 250 characters.
    const QString line = u"X"_s.repeated(49) + u'|';
    QTest::newRow("254 characters") << line.repeated(5) + u"ABC|"_s << QString();
    QTest::newRow("255 characters")
        << line.repeated(5) + u"ABCD|"_s << tooLong.arg(u"255"_s, u"254"_s);
    QTest::newRow("300 characters") << line.repeated(6) << tooLong.arg(u"300"_s, u"254"_s);
    // Leading blanks refuse with the edges message, while blanks between words pass, as the next
    // row shows.
    QTest::newRow("leading blank") << u"  MAIN|"_s << MessageTexts::headerLosesEdges();
    QTest::newRow("blank inside a line") << u"MAIN  LIBRARY|"_s << QString();
}

// A header the settings file would not give back whole at the next start is refused: the
// editor stays open and the setting keeps its value.
void TestSettingEdit::headerThatWouldNotComeBackIsRefused()
{
    QFETCH(QString, header);
    QFETCH(QString, refusal);

    Editor e;
    SettingEdit* editor = e.build();
    editor->show();
    QSignalSpy accepted(editor, &SettingEdit::accepted);
    // Bars become line breaks and the mark line is appended, the same layout the editor itself
    // shows for a header.
    QString box = header;
    box.replace(u'|', u'\n');
    e.get<QPlainTextEdit>(u"edReceiptHeader"_s)->setPlainText(box + kMark + u"\n"_s);

    MessageScript script;
    // An answer is queued only when a refusal is expected; when none is, the test requires that no
    // question was asked at all.
    if (!refusal.isEmpty()) {
        script.answerOk();
    }
    e.accept();
    if (refusal.isEmpty()) {
        QCOMPARE(accepted.count(), 1);
        QCOMPARE(e.settings().receiptHeader(), header);
        QVERIFY(script.asked.isEmpty());
        return;
    }
    QCOMPARE(script.asked.size(), 1);
    QCOMPARE(script.asked.first().text, refusal);
    QCOMPARE(script.asked.first().icon, MessageBox::Icon::Exclamation);
    QCOMPARE(accepted.count(), 0);
    // After a refusal the setting still holds the start-up default header, since nothing was
    // written.
    QCOMPARE(e.settings().receiptHeader(), u"ORMIK LIBRARY|"_s);
    QVERIFY(editor->isVisible());
}

void TestSettingEdit::longHeaderFromTheFileIsRefusedOnlyWhenChanged_data()
{
    QTest::addColumn<bool>("changed");
    QTest::newRow("untouched") << false;
    QTest::newRow("changed") << true;
}

// A header the file held longer than a value is read back (cut to 254 characters and closed by
// a bar when read, 255 in all) does not hold up an untouched Accept; changed, it is refused.
void TestSettingEdit::longHeaderFromTheFileIsRefusedOnlyWhenChanged()
{
    QFETCH(bool, changed);

    Editor e;
    const QString line = u"X"_s.repeated(49) + u'|';
    QVERIFY(TestFiles::write(
        e.t.path(kSettingsName),
        "[Default]\r\nLogDrive=C:\\\r\nReceiptHeader=" + line.repeated(6).toLatin1() + "\r\n"));
    QCOMPARE(e.t.station.store().loadSettings(), SettingsStore::LoadOutcome::Read);
    const QString read = e.settings().receiptHeader();
    // Read back: the first 254 characters (five lines plus XXXX) and a closing bar, 255 in all.
    QCOMPARE(read, line.repeated(5) + u"XXXX|"_s);
    SettingEdit* editor = e.build();
    editor->show();
    QSignalSpy accepted(editor, &SettingEdit::accepted);
    auto* box = e.get<QPlainTextEdit>(u"edReceiptHeader"_s);
    if (changed) {
        // Swapping the first character keeps the length at 255, so only the fact of a change
        // decides the refusal.
        box->setPlainText(box->toPlainText().replace(0, 1, u"Y"_s));
    }

    MessageScript script;
    if (changed) {
        script.answerOk();
    }
    e.accept();
    if (changed) {
        QCOMPARE(accepted.count(), 0);
        QCOMPARE(script.asked.size(), 1);
        QCOMPARE(script.asked.first().text, MessageTexts::headerTooLong().arg(u"255"_s, u"254"_s));
    } else {
        QCOMPARE(accepted.count(), 1);
        QVERIFY(script.asked.isEmpty());
    }
    // Holds in both rows: a refused change writes nothing, and an untouched Accept writes back the
    // same 255-character value.
    QCOMPARE(e.settings().receiptHeader(), read);
}

void TestSettingEdit::dropDownsShowTheirValuesWhole_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("patron code") << u"edPatronCode"_s;
    QTest::newRow("item code") << u"edItemCode"_s;
    QTest::newRow("lines to feed") << u"edFeedLines"_s;
    QTest::newRow("log drive") << u"edLogDrive"_s;
}

// Each entry's text fits the room the closed drop-down gives it (66 shows as 66, not 6).
void TestSettingEdit::dropDownsShowTheirValuesWhole()
{
    QFETCH(QString, name);

    Editor e;
    SettingEdit* editor = e.build();
    editor->show();
    auto* box = e.get<QComboBox>(name);
    QVERIFY(box->count() > 0);
    // The width Forms gives an entry inside the closed box; each item's pixel width from the box's
    // own font must not exceed it.
    const int room = Forms::dropDownRoom(box);
    for (int i = 0; i < box->count(); ++i) {
        const int width = box->fontMetrics().horizontalAdvance(box->itemText(i));
        QVERIFY2(width <= room,
                 qPrintable(u"\"%1\" needs %2 pixels, the box gives %3"_s.arg(
                     box->itemText(i), QString::number(width), QString::number(room))));
    }
    // The box still lies inside the window.
    QVERIFY(box->geometry().right() < editor->width());
}

void TestSettingEdit::stationNumberCorrectedOnFocusOut_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("corrected");

    // Leading zeros are stripped, so 007 becomes 7. A value of only zeros becomes 1, while an
    // empty box stays empty.
    QTest::newRow("007") << u"007"_s << u"7"_s;
    QTest::newRow("070") << u"070"_s << u"70"_s;
    QTest::newRow("0") << u"0"_s << u"1"_s;
    QTest::newRow("00") << u"00"_s << u"1"_s;
    QTest::newRow("000") << u"000"_s << u"1"_s;
    QTest::newRow("05") << u"05"_s << u"5"_s;
    QTest::newRow("100") << u"100"_s << u"100"_s;
    QTest::newRow("999") << u"999"_s << u"999"_s;
    QTest::newRow("empty") << u""_s << u""_s;
}

void TestSettingEdit::stationNumberCorrectedOnFocusOut()
{
    QFETCH(QString, typed);
    QFETCH(QString, corrected);

    Editor e;
    SettingEdit* window = e.build();
    window->show();
    // The focus moves below only take effect in an active window, so the test waits for activation
    // first.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto* number = e.get<QLineEdit>(u"edStationNumber"_s);
    number->setFocus();
    // QTRY_VERIFY keeps polling because focus changes arrive through events, not at once.
    QTRY_VERIFY(number->hasFocus());
    number->clear();
    QTest::keyClicks(number, typed);
    QCOMPARE(number->text(), typed);

    // Moving focus to another box is what triggers the correction; the text is checked unchanged
    // before this.
    e.get<QLineEdit>(u"edStationUser"_s)->setFocus();
    QTRY_VERIFY(!number->hasFocus());
    QCOMPARE(number->text(), corrected);

    e.accept();
    QCOMPARE(e.settings().stationNumber(), corrected);
}

void TestSettingEdit::typedAndPastedTextFilteredAlike_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("shown");

    const QString user = u"edStationUser"_s;
    // The user box turns letters to capitals, refuses blanks, # and the comma and caret, and holds
    // at most ten characters.
    QTest::newRow("user: capitals") << user << u"desk-2"_s << u"DESK-2"_s;
    QTest::newRow("user: blank refused") << user << u"desk 2"_s << u"DESK2"_s;
    QTest::newRow("user: # refused") << user << u"#desk_2"_s << u"DESK_2"_s;
    QTest::newRow("user: list and record marks refused") << user << u"a,b^c"_s << u"ABC"_s;
    QTest::newRow("user: eleventh character") << user << u"abcdefghijk"_s << u"ABCDEFGHIJ"_s;
    // Twenty-one characters, of which the ten blanks are refused; of the eleven letters left, the
    // first ten fit.
    QTest::newRow("user: refused characters do not use up room")
        << user << u"a b c d e f g h i j k"_s << u"ABCDEFGHIJ"_s;
    const QString number = u"edStationNumber"_s;
    // The number box keeps digits only and at most three of them.
    QTest::newRow("number: digits only") << number << u"1a2"_s << u"12"_s;
    QTest::newRow("number: fourth digit") << number << u"1234"_s << u"123"_s;
    QTest::newRow("number: blank and sign refused") << number << u"-4 5"_s << u"45"_s;
}

void TestSettingEdit::typedAndPastedTextFilteredAlike()
{
    QFETCH(QString, box);
    QFETCH(QString, input);
    QFETCH(QString, shown);

    Editor e;
    e.build()->show();
    auto* edit = e.get<QLineEdit>(box);

    edit->clear();
    QTest::keyClicks(edit, input);
    QCOMPARE(edit->text(), shown);

    edit->clear();
    QGuiApplication::clipboard()->setText(input);
    // Checks the clipboard really holds the input, so a platform without a working clipboard fails
    // here rather than at the paste comparison.
    QCOMPARE(QGuiApplication::clipboard()->text(), input);
    // Ctrl+V goes through the same filter as typing; the same expected text is compared for both.
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), shown);
}

void TestSettingEdit::fullBoxRefusesKeysAnywhere_data()
{
    QTest::addColumn<int>("cursor");

    QTest::newRow("at the start") << 0;
    QTest::newRow("in the middle") << 5;
    // Positions 0, 5 and 10 cover the start, middle and end of a full ten-character box.
    QTest::newRow("at the end") << 10;
}

void TestSettingEdit::fullBoxRefusesKeysAnywhere()
{
    QFETCH(int, cursor);

    Editor e;
    e.build()->show();
    auto* user = e.get<QLineEdit>(u"edStationUser"_s);
    user->setText(u"ABCDEFGHIJ"_s);

    user->setCursorPosition(cursor);
    QTest::keyClicks(user, u"xy"_s);
    QCOMPARE(user->text(), u"ABCDEFGHIJ"_s);

    user->setCursorPosition(cursor);
    QGuiApplication::clipboard()->setText(u"xy"_s);
    QTest::keyClick(user, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(user->text(), u"ABCDEFGHIJ"_s);
    // The refused paste also leaves the cursor where it was put.
    QCOMPARE(user->cursorPosition(), cursor);
}

void TestSettingEdit::headerRoundTrip_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("accepted");

    // In the box each bar becomes a line break, and a last line holding only the mark and its
    // break always follows.
    QTest::newRow("default") << u"ORMIK LIBRARY|"_s << u"ORMIK LIBRARY\n"_s + kMark + u"\n"_s
                             << u"ORMIK LIBRARY|"_s;
    QTest::newRow("two lines") << u"MAIN LIBRARY|CIRCULATION|"_s
                               << u"MAIN LIBRARY\nCIRCULATION\n"_s + kMark + u"\n"_s
                               << u"MAIN LIBRARY|CIRCULATION|"_s;
    QTest::newRow("an empty line inside")
        << u"A||B|"_s << u"A\n\nB\n"_s + kMark + u"\n"_s << u"A||B|"_s;
    QTest::newRow("one empty line") << u"|"_s << u"\n"_s + kMark + u"\n"_s << u"|"_s;
    // An empty header still shows the mark line, so the box is never empty when filled.
    QTest::newRow("empty") << u""_s << kMark + u"\n"_s << u""_s;
    // MAIN|tail shows only MAIN, and Accept stores MAIN|, so the tail is lost in the round trip.
    QTest::newRow("text after the last bar is not shown")
        << u"MAIN|tail"_s << u"MAIN\n"_s + kMark + u"\n"_s << u"MAIN|"_s;
}

void TestSettingEdit::headerRoundTrip()
{
    QFETCH(QString, header);
    QFETCH(QString, shown);
    QFETCH(QString, accepted);

    Editor e;
    e.settings().setReceiptHeader(header);
    e.build();
    QCOMPARE(e.get<QPlainTextEdit>(u"edReceiptHeader"_s)->toPlainText(), shown);

    e.accept();
    QCOMPARE(e.settings().receiptHeader(), accepted);
}

void TestSettingEdit::headerBoxToSetting_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("header");

    // Accept drops the box's last two characters, expected to be the mark and its break, then
    // turns line breaks into bars.
    QTest::newRow("two lines and the mark")
        << u"MAIN LIBRARY\nCIRCULATION\n"_s + kMark + u"\n"_s << u"MAIN LIBRARY|CIRCULATION|"_s;
    // With the mark line gone, the two dropped characters are N and the final break, so
    // CIRCULATION loses its N.
    QTest::newRow("mark line deleted")
        << u"MAIN LIBRARY\nCIRCULATION\n"_s << u"MAIN LIBRARY|CIRCULATIO"_s;
    // MAIN LIBRARY, a break and the mark without a break: dropping the last two characters leaves
    // MAIN LIBRARY, with no closing bar.
    QTest::newRow("mark without its line break")
        << u"MAIN LIBRARY\n"_s + kMark << u"MAIN LIBRARY"_s;
    QTest::newRow("empty box") << u""_s << u""_s;
    // A box shorter than two characters gives an empty header; AB loses both characters.
    QTest::newRow("shorter than the mark and its break") << u"AB"_s << u""_s;
}

void TestSettingEdit::headerBoxToSetting()
{
    QFETCH(QString, box);
    QFETCH(QString, header);

    Editor e;
    e.build();
    e.get<QPlainTextEdit>(u"edReceiptHeader"_s)->setPlainText(box);
    e.accept();
    QCOMPARE(e.settings().receiptHeader(), header);
}

void TestSettingEdit::headerEditedWithKeys_data()
{
    QTest::addColumn<bool>("deleteMarkLine");
    QTest::addColumn<QString>("header");

    QTest::newRow("mark kept") << false << u"MAIN LIBRARY|CIRCULATION|"_s;
    QTest::newRow("mark line deleted") << true << u"MAIN LIBRARY|CIRCULATIO"_s;
}

void TestSettingEdit::headerEditedWithKeys()
{
    QFETCH(bool, deleteMarkLine);
    QFETCH(QString, header);

    Editor e;
    e.build()->show();
    auto* box = e.get<QPlainTextEdit>(u"edReceiptHeader"_s);
    box->setFocus();
    // Overtype the first line, ORMIK LIBRARY, with two lines.
    QTest::keyClick(box, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClicks(box, u"MAIN LIBRARY"_s);
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClicks(box, u"CIRCULATION"_s);
    QCOMPARE(box->toPlainText(), u"MAIN LIBRARY\nCIRCULATION\n"_s + kMark + u"\n"_s);
    if (deleteMarkLine) {
        // Ctrl+End puts the cursor after the mark's line break; the two backspaces remove that
        // break and then the mark.
        QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->toPlainText(), u"MAIN LIBRARY\nCIRCULATION\n"_s);
    }

    e.accept();
    // The deleted mark gives the same cut CIRCULATIO as in the box-to-setting case, since Accept
    // still drops two characters.
    QCOMPARE(e.settings().receiptHeader(), header);
}

void TestSettingEdit::checkDigitsBoxEnablesCodeLists()
{
    Editor e;
    // Check digits on, with codes 5 and 7, so both lists start enabled and showing these values.
    e.settings().setText(StationSettings::Key::UseCheckDigits, u"1"_s);
    e.settings().setText(StationSettings::Key::PatronCode, u"5"_s);
    e.settings().setText(StationSettings::Key::ItemCode, u"7"_s);
    e.build()->show();
    auto* box = e.get<QCheckBox>(u"edUseCheckDigits"_s);
    auto* patron = e.get<QComboBox>(u"edPatronCode"_s);
    auto* item = e.get<QComboBox>(u"edItemCode"_s);
    auto* patronLabel = e.get<QLabel>(u"lPatronCode"_s);
    auto* itemLabel = e.get<QLabel>(u"lItemCode"_s);
    QVERIFY(box->isChecked());
    QVERIFY(patron->isEnabled());
    QVERIFY(item->isEnabled());
    QCOMPARE(patron->currentText(), u"5"_s);
    QCOMPARE(item->currentText(), u"7"_s);
    const QColor plain = patronLabel->palette().color(QPalette::WindowText);
    const QColor grey = e.window->palette().color(QPalette::Disabled, QPalette::Text);
    // Guards the later comparisons: if the plain and grey colours were equal, the label checks
    // would prove nothing.
    QVERIFY(plain != grey);

    // Space toggles the focused-by-key checkbox the way a user would, which fires the editor's
    // enable logic.
    QTest::keyClick(box, Qt::Key_Space);
    QVERIFY(!box->isChecked());
    QVERIFY(!patron->isEnabled());
    QVERIFY(!item->isEnabled());
    QCOMPARE(patronLabel->palette().color(QPalette::WindowText), grey);
    QCOMPARE(itemLabel->palette().color(QPalette::WindowText), grey);

    e.accept();
    // Unticking stores 0 but keeps both code values, so ticking again later still finds 5 and 7.
    QCOMPARE(e.settings().text(StationSettings::Key::UseCheckDigits), u"0"_s);
    QCOMPARE(e.settings().patronCode(), u"5"_s);
    QCOMPARE(e.settings().itemCode(), u"7"_s);

    // Ticking it again brings the lists back.
    QTest::keyClick(box, Qt::Key_Space);
    QVERIFY(patron->isEnabled());
    QVERIFY(item->isEnabled());
    QCOMPARE(patronLabel->palette().color(QPalette::WindowText), plain);
    QCOMPARE(itemLabel->palette().color(QPalette::WindowText), plain);
}

void TestSettingEdit::logDriveSelection_data()
{
    QTest::addColumn<QString>("logDrive");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("accepted");

    // Q is not mapped, so the box falls back to C rather than the first entry A.
    QTest::newRow("unmapped letter falls back to C") << u"Q:\\"_s << u"C:"_s << u"C:\\"_s;
    QTest::newRow("mapped letter") << u"N:\\"_s << u"N:"_s << u"N:\\"_s;
    // The letter is matched without regard to case, and Accept stores it as a capital.
    QTest::newRow("small letter") << u"n:\\"_s << u"N:"_s << u"N:\\"_s;
    QTest::newRow("first entry") << u"A:\\"_s << u"A:"_s << u"A:\\"_s;
}

void TestSettingEdit::logDriveSelection()
{
    QFETCH(QString, logDrive);
    QFETCH(QString, selected);
    QFETCH(QString, accepted);

    Editor e;
    // A before C, so that falling back to C differs from taking the first entry.
    QVERIFY(e.mapDrivesAN());
    e.settings().setLogDrive(logDrive);
    e.build();
    auto* drives = e.get<QComboBox>(u"edLogDrive"_s);
    // Three entries: the two mapped letters A and N and the one for C.
    QCOMPARE(drives->count(), 3);
    // Only the first two characters are compared because an entry's text may carry more after the
    // letter and colon.
    QCOMPARE(drives->currentText().left(2), selected);

    e.accept();
    QCOMPARE(e.settings().logDrive(), accepted);
}

void TestSettingEdit::restoreUndoesEditsAndListEditing()
{
    Editor e;
    e.build()->show();
    StationSettings& s = e.settings();

    e.get<QLineEdit>(u"edStationNumber"_s)->setText(u"42"_s);
    e.get<QLineEdit>(u"edStationUser"_s)->setText(u"CLERK"_s);
    e.get<QComboBox>(u"edPatronCode"_s)->setCurrentIndex(9);
    e.get<QCheckBox>(u"edUseCheckDigits"_s)->setChecked(false);
    e.get<QCheckBox>(u"edEnableListEdit"_s)->setChecked(false);
    e.get<QPlainTextEdit>(u"edReceiptHeader"_s)->setPlainText(u"OTHER\n"_s);
    e.get<QComboBox>(u"edFeedLines"_s)->setCurrentIndex(20);
    e.get<QCheckBox>(u"edImmediatePrint"_s)->setChecked(false);
    e.get<QCheckBox>(u"edDisplayProperties"_s)->setChecked(false);
    // The list editors write straight into the settings, before any Accept. The new code is stored
    // in capitals and sorted ahead of the existing one in both list and stored text.
    QVERIFY(runListEditor(e.get<QPushButton>(u"EditLibs"_s), addAndFinish(u"new"_s)));
    QVERIFY(runListEditor(e.get<QPushButton>(u"EditProfs"_s), addAndFinish(u"adult"_s)));
    QCOMPARE(s.libraryList(), (QStringList{u"NEW"_s, u"ORMIK"_s}));
    QCOMPARE(s.text(StationSettings::Key::Libraries), u"NEW,ORMIK"_s);
    QCOMPARE(s.profileList(), (QStringList{u"ADULT"_s, u"PUBLIC"_s}));
    QCOMPARE(s.text(StationSettings::Key::Profiles), u"ADULT,PUBLIC"_s);

    // Restore puts back every control and both lists as they were when the window was filled.
    e.get<QPushButton>(u"Restore"_s)->click();

    QCOMPARE(s.libraryList(), QStringList{u"ORMIK"_s});
    QCOMPARE(s.profileList(), QStringList{u"PUBLIC"_s});
    QCOMPARE(e.get<QLineEdit>(u"edStationNumber"_s)->text(), u"1"_s);
    QCOMPARE(e.get<QLineEdit>(u"edStationUser"_s)->text(), u"BRENLOWICK"_s);
    // Index 2 of the patron list and index 8 of the feed lines are the start-up values; Accept
    // below stores FeedLines as 8.
    QCOMPARE(e.get<QComboBox>(u"edPatronCode"_s)->currentIndex(), 2);
    QVERIFY(e.get<QCheckBox>(u"edUseCheckDigits"_s)->isChecked());
    QVERIFY(e.get<QComboBox>(u"edPatronCode"_s)->isEnabled());
    QVERIFY(e.get<QCheckBox>(u"edEnableListEdit"_s)->isChecked());
    QCOMPARE(e.get<QPlainTextEdit>(u"edReceiptHeader"_s)->toPlainText(),
             u"ORMIK LIBRARY\n"_s + kMark + u"\n"_s);
    QCOMPARE(e.get<QComboBox>(u"edFeedLines"_s)->currentIndex(), 8);
    QVERIFY(e.get<QCheckBox>(u"edImmediatePrint"_s)->isChecked());
    QVERIFY(e.get<QCheckBox>(u"edDisplayProperties"_s)->isChecked());

    // What Accept now takes is what the editor was filled with.
    e.accept();
    QCOMPARE(s.stationUser(), u"BRENLOWICK"_s);
    QCOMPARE(s.receiptHeader(), u"ORMIK LIBRARY|"_s);
    QCOMPARE(s.text(StationSettings::Key::FeedLines), u"8"_s);
    QCOMPARE(s.libraryList(), QStringList{u"ORMIK"_s});
}

void TestSettingEdit::restoreKeepsDriveWhenNoneMatches_data()
{
    QTest::addColumn<QString>("logDrive");
    QTest::addColumn<QString>("picked");
    QTest::addColumn<QString>("afterRestore");

    // N is mapped, so Restore selects it again over the operator's pick A.
    QTest::newRow("matching drive selected again") << u"N:\\"_s << u"A:"_s << u"N:"_s;
    // Neither C (as when filled) nor the first entry.
    QTest::newRow("no match: the operator's choice stays") << u"Q:\\"_s << u"N:"_s << u"N:"_s;
}

void TestSettingEdit::restoreKeepsDriveWhenNoneMatches()
{
    QFETCH(QString, logDrive);
    QFETCH(QString, picked);
    QFETCH(QString, afterRestore);

    Editor e;
    QVERIFY(e.mapDrivesAN());
    e.settings().setLogDrive(logDrive);
    e.build();
    auto* drives = e.get<QComboBox>(u"edLogDrive"_s);
    // MatchStartsWith lets the letter and colon find an entry whose text may go on past them.
    drives->setCurrentIndex(drives->findText(picked, Qt::MatchStartsWith));
    QCOMPARE(drives->currentText().left(2), picked);

    e.get<QPushButton>(u"Restore"_s)->click();
    QCOMPARE(drives->currentText().left(2), afterRestore);
}

void TestSettingEdit::closeBoxAsksAndEndsWithoutSaving_data()
{
    QTest::addColumn<bool>("yes");

    QTest::newRow("Yes ends") << true;
    QTest::newRow("No stays") << false;
}

void TestSettingEdit::closeBoxAsksAndEndsWithoutSaving()
{
    QFETCH(bool, yes);

    // A whole desk run is started so that the settings editor comes up as the desk's own window
    // with a settings file on disk.
    DeskRun run;
    MessageScript script;
    QVERIFY(run.desk.start());
    // A QPointer becomes null if the editor is destroyed, so the later checks do not touch a
    // deleted window after Yes.
    const QPointer<SettingEdit> editor = run.desk.settingEdit();
    QVERIFY(editor && editor->isVisible());
    const QByteArray fileBefore = TestFiles::read(run.settingsFile());
    QVERIFY(!fileBefore.isEmpty());

    // Adding a library changes the settings in memory at once, which the next line confirms;
    // closing must still leave the file as it was.
    QVERIFY(runListEditor(control<QPushButton>(editor, u"EditLibs"_s), addAndFinish(u"new"_s)));
    QCOMPARE(run.t.station.settings().text(StationSettings::Key::Libraries), u"NEW,ORMIK"_s);
    control<QLineEdit>(editor, u"edStationUser"_s)->setText(u"CLERK"_s);

    // The answer is queued before close() because the question is asked during the close itself.
    script.answer(yes ? MessageBox::Answer::Yes : MessageBox::Answer::No);
    editor->close();

    QCOMPARE(script.asked.size(), 1);
    const MessageBox::Request& asked = script.asked.first();
    QCOMPARE(asked.title, u"Brenlowick"_s);
    QCOMPARE(asked.text,
             u"Do you want to exit the Brenlowick program without saving any changed settings?"_s);
    QCOMPARE(asked.buttons, MessageBox::Buttons::YesNo);
    QCOMPARE(asked.icon, MessageBox::Icon::Exclamation);
    QCOMPARE(run.desk.hasEnded(), yes);
    QCOMPARE(editor && editor->isVisible(), !yes);
    // Neither answer goes on to the library chooser.
    QVERIFY(!run.desk.libChooser());
    // The file is byte for byte unchanged whether the desk ended or the editor stayed open.
    QCOMPARE(TestFiles::read(run.settingsFile()), fileBefore);
}

void TestSettingEdit::editOfALongListAsksBeforeDroppingCodes_data()
{
    QTest::addColumn<bool>("edit");
    QTest::addColumn<bool>("yes");

    QTest::newRow("opened and left unchanged: no question") << false << false;
    QTest::newRow("a code removed, No keeps the list") << true << false;
    QTest::newRow("a code removed, Yes drops the codes not shown") << true << true;
}

// A code list the settings file held longer than a list keeps (here sixty codes, 299
// characters) shows the codes of its first 254 characters; the file keeps the rest as long as
// the list is not changed. An edit that would drop them names them first.
void TestSettingEdit::editOfALongListAsksBeforeDroppingCodes()
{
    QFETCH(bool, edit);
    QFETCH(bool, yes);

    QStringList codes;
    for (int i = 0; i < 60; ++i) {
        // Codes C000 to C059, four characters each; joined with commas they make 60 × 4 + 59 = 299
        // characters.
        codes.append(u"C%1"_s.arg(i, 3, 10, QChar(u'0')));
    }
    const QString fileList = codes.join(u',');
    DeskRun run;
    // The DisplayProperties key is written alongside the list so the desk starts with the settings
    // editor ready to use.
    QVERIFY(TestFiles::write(run.settingsFile(),
                             "[Default]\r\nLogDrive=C:\\\r\nDisplayProperties=1\r\nLibraries=" +
                                 fileList.toLatin1() + "\r\n"));
    MessageScript script;
    QVERIFY(run.desk.start());
    SettingEdit* editor = run.desk.settingEdit();
    // C000 to C050 are shown; C051 to C059 lie past the 254 characters.
    const QStringList shown = codes.first(51);
    QCOMPARE(run.t.station.settings().libraryList(), shown);

    if (edit) {
        // Only an edit leads to a question, so an answer is queued only then.
        script.answer(yes ? MessageBox::Answer::Yes : MessageBox::Answer::No);
    }
    QVERIFY(runListEditor(control<QPushButton>(editor, u"EditLibs"_s), [edit](EditList* list) {
        if (edit) {
            // Removing the first code is a change to the list, which is what sets off the question
            // about the codes not shown.
            control<QListWidget>(list, u"CurrentElements"_s)->item(0)->setSelected(true);
            control<QPushButton>(list, u"Remove"_s)->click();
        }
        control<QPushButton>(list, u"Done"_s)->click();
    }));
    if (edit) {
        QCOMPARE(script.asked.size(), 1);
        const MessageBox::Request& asked = script.asked.first();
        // The question names the 254-character limit and the nine codes past it, C051 to C059,
        // joined with a comma and a blank.
        QCOMPARE(asked.text,
                 MessageTexts::listDropsCodes().arg(u"254"_s, codes.sliced(51).join(u", "_s)));
        QCOMPARE(asked.buttons, MessageBox::Buttons::YesNo);
        QCOMPARE(asked.defaultAnswer, MessageBox::Answer::No);
        QCOMPARE(asked.icon, MessageBox::Icon::Exclamation);
    } else {
        QVERIFY(script.asked.isEmpty());
    }
    const bool dropped = edit && yes;
    // No keeps all 51 shown codes, while Yes drops the removed C000 along with the nine codes not
    // shown.
    QCOMPARE(run.t.station.settings().libraryList(), dropped ? shown.sliced(1) : shown);

    // Saved: the file keeps its whole list unless the edit was taken.
    QVERIFY(run.t.station.store().saveAllSettings());
    const QByteArray file = TestFiles::read(run.settingsFile());
    // When not dropped, the file keeps all sixty codes even though only 51 are held in the list.
    const QString saved = dropped ? shown.sliced(1).join(u',') : fileList;
    QVERIFY2(file.contains("\r\nLibraries=" + saved.toLatin1() + "\r\n"), file.constData());

    // A second edit after Yes asks no more: the codes are gone already.
    if (dropped) {
        QVERIFY(runListEditor(control<QPushButton>(editor, u"EditLibs"_s), [](EditList* list) {
            control<QListWidget>(list, u"CurrentElements"_s)->item(0)->setSelected(true);
            control<QPushButton>(list, u"Remove"_s)->click();
            control<QPushButton>(list, u"Done"_s)->click();
        }));
        // Still one question in all: after Yes the list fits, so removing C001 asks nothing.
        QCOMPARE(script.asked.size(), 1);
        QCOMPARE(run.t.station.settings().libraryList(), shown.sliced(2));
    }
}

// QTEST_MAIN creates the application object and runs every private slot; the moc include supplies
// the Q_OBJECT code for a class defined in a .cpp file.
QTEST_MAIN(TestSettingEdit)
#include "tst_settingedit.moc"
