/*
 * Drives the add-patron window through Qt Test. Each case builds a Desk, may change station
 * settings, opens a CreateUser window, fills its four line edits, then presses Add, Done, Return
 * or the close box. A MessageScript queues answers to the message boxes the window raises and
 * keeps each request it was asked. The TestStation supplies the settings, the patron log file and
 * a clock whose waits are counted. Each outcome is judged from the log's lines or raw bytes, the
 * boxes asked, what stays in the edits, where focus lands and the profile combo's selection.
 */
#include "common/LockHolder.h"
#include "common/MessageScript.h"
#include "common/TestStation.h"
#include "gui/patrons/CreateUser.h"
#include "gui/settings/ListEditorRunner.h"
#include "support/MessageBoxes.h"
#include "support/WindowDriving.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace WindowTesting;
using MessageBox::Answer;

namespace {

// A patron barcode the window accepts under the default check-digit setting, and the barcode
// Desk::record writes unless given another.
const QString kPatron = u"20000987654320"_s;
const QString kRequired = u"Last Name & First Name are required fields"_s;
const QString kBarcodeAsName = u"You have entered a barcode as a name.  Add patron anyway?"_s;

// A Yes/No question without an icon.
QString questionBox(const QString& text)
{
    return yesNoBox(text, u"no icon"_s);
}

// An add-patron station: settings may be changed before the window is built with open().
struct Desk {
    Desk() = default;
    // The body runs before the members are destroyed, so the window goes before the TestStation it
    // was built on. After a deferred delete the QPointer is null, so nothing is deleted twice.
    ~Desk() { delete window.data(); }

    // Each call builds a fresh window that reads the settings as they are now. The returned
    // pointer is what the QSignalSpy tests attach to.
    CreateUser* open()
    {
        window = new CreateUser(ts.station, listEditorRunner);
        window->open();
        return window;
    }
    // Sets text directly, without key events, so no Return or focus handling runs.
    void fill(const QString& last, const QString& first, const QString& middle,
              const QString& barcode)
    {
        box(u"NameLast"_s)->setText(last);
        box(u"NameFirst"_s)->setText(first);
        box(u"NameMid"_s)->setText(middle);
        box(u"UserBarcode"_s)->setText(barcode);
    }
    // Same order as fill(): last, first, middle, barcode. QStringList(4) in the tests is four
    // empty strings, the state after a successful add or Done.
    QStringList entries() const
    {
        return {box(u"NameLast"_s)->text(), box(u"NameFirst"_s)->text(), box(u"NameMid"_s)->text(),
                box(u"UserBarcode"_s)->text()};
    }
    void add() { QTest::mouseClick(button(u"AddPatron"_s), Qt::LeftButton); }
    QWidget* focus() const { return window->focusWidget(); }
    QLineEdit* box(const QString& name) const { return control<QLineEdit>(window, name); }
    QPushButton* button(const QString& name) const { return control<QPushButton>(window, name); }
    QComboBox* profile() const { return control<QComboBox>(window, u"Profile"_s); }
    // record() has no line ending; recordLine's raw bytes show that each written line ends in
    // \r\n. recordLine sets station number 7 and expects 007 where this default stamp has 001.
    // Tests whose add waits on the clock pass a later stamp.
    static QString record(const QString& name, const QString& barcode = kPatron,
                          const QString& profile = u"PUBLIC"_s,
                          const QString& stamp = u"D20010314140533001R"_s)
    {
        return stamp + u" ^S01JYFFBRENLOWICK^FcNONE^FEMAIN^UO"_s + barcode + u"^UMMAIN^UA"_s +
               name + u"^UVNOACCESS^UXGENERIC^PE"_s + profile + u"^UTCHECKEDOUT^OM^^O"_s;
    }
    // Profiles as the settings hold them, before the screen cleans them.
    void setProfiles(const QStringList& profiles, const QString& selected)
    {
        // The raw list and its comma-joined text are both set. selected is an index as text, so
        // "7" with three profiles is out of range until load lowers it.
        StationSettings& s = ts.station.settings();
        s.setProfileList(profiles);
        s.setText(StationSettings::Key::Profiles, profiles.join(u','));
        s.setText(StationSettings::Key::SelectedProfile, selected);
    }

    TestStation ts;
    // Answers must be queued before the action that raises a box. asked keeps every Request shown,
    // in order.
    MessageScript script;
    ListEditorRunner listEditorRunner;
    // A QPointer, so a window that deletes itself later reads as null, as closeBoxRunsDone checks.
    QPointer<CreateUser> window;
};

} // namespace

// Each slot with a _data twin runs once per row; the others run once. Every test builds its own
// Desk, so windows and settings don't carry between tests.
class TestCreateUser : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void recordLine_data();
    void recordLine();
    void composedName_data();
    void composedName();
    void invalidBarcode_data();
    void invalidBarcode();
    void blankBarcodeWithChecksOff_data();
    void blankBarcodeWithChecksOff();
    void namesRequired_data();
    void namesRequired();
    void barcodeAsName_data();
    void barcodeAsName();
    void unrecordableEntry_data();
    void unrecordableEntry();
    void profileAfterAddAndDone();
    void singleProfileStays();
    void profileLosingFocusIsRemembered();
    void enterAdds_data();
    void enterAdds();
    void enterInBarcodeMovesToProfile();
    void logInUseKeepsEntries();
    void recordStampedWhenWritten();
    void closeBoxRunsDone();
};

void TestCreateUser::recordLine_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QByteArray>("expected");

    // DESK2 replaces the default station user after ^S01JYFF, and the stamp's 007 comes from
    // station number 7.
    QTest::newRow("Doe, Jane Q.")
        << QStringList{u"Doe"_s, u"Jane"_s, u"Q"_s, kPatron}
        << QByteArray("D20010314140533007R ^S01JYFFDESK2^FcNONE^FEMAIN^UO20000987654320^UMMAIN"
                      "^UADoe, Jane Q.^UVNOACCESS^UXGENERIC^PEPUBLIC^UTCHECKEDOUT^OM^^O\r\n");
    // Names are recased to one capital followed by lower case, and ü is written as the single byte
    // 0xFC. Comparing raw bytes checks both the encoding and the \r\n ending.
    QTest::newRow("a name outside ASCII is written in Windows-1252")
        << QStringList{u"MÜLLER"_s, u"jürgen"_s, QString(), kPatron}
        << QByteArray(
               "D20010314140533007R ^S01JYFFDESK2^FcNONE^FEMAIN^UO20000987654320^UMMAIN"
               "^UAM\xFCller, J\xFCrgen^UVNOACCESS^UXGENERIC^PEPUBLIC^UTCHECKEDOUT^OM^^O\r\n");
}

void TestCreateUser::recordLine()
{
    QFETCH(QStringList, entries);
    QFETCH(QByteArray, expected);

    Desk desk;
    StationSettings& s = desk.ts.station.settings();
    s.setText(StationSettings::Key::StationNumber, u"7"_s);
    s.setText(StationSettings::Key::StationUser, u"DESK2"_s);
    desk.open();
    // A library chosen after the window was loaded is not this window's.
    desk.ts.station.setLibrary(u"WEST"_s);
    desk.fill(entries.at(0), entries.at(1), entries.at(2), entries.at(3));
    desk.script.answerOk();
    desk.add();

    // The expected line still carries MAIN where record() puts it, not the WEST set after open().
    QCOMPARE(desk.ts.logBytes(), expected);
    QCOMPARE(boxesAsked(desk.script), QStringList{okBox(u"Patron Added."_s)});
    // A successful add empties all four edits.
    QCOMPARE(desk.entries(), QStringList(4));
}

void TestCreateUser::composedName_data()
{
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("middle");
    QTest::addColumn<QString>("name");

    // Worked case: the last and first names get an upper first letter with the rest lowered, and
    // the middle name shrinks to its upper initial plus a period, so smith/JOHN/quincy gives
    // Smith, John Q.
    QTest::newRow("smith JOHN quincy")
        << u"smith"_s << u"JOHN"_s << u"quincy"_s << u"Smith, John Q."_s;
    QTest::newRow("no middle name") << u"smith"_s << u"JOHN"_s << QString() << u"Smith, John"_s;
    // A middle name of blanks only counts as none, so no initial or period appears.
    QTest::newRow("middle name of blanks")
        << u"smith"_s << u"JOHN"_s << u"   "_s << u"Smith, John"_s;
    // Only the first character of each whole entry is raised. Letters after inner blanks are
    // lowered, giving Van der berg and Anna maria.
    QTest::newRow("inner blanks kept")
        << u"van der berg"_s << u"ANNA MARIA"_s << u"l"_s << u"Van der berg, Anna maria L."_s;
    QTest::newRow("apostrophe kept")
        << u"O'BRIEN"_s << u"sean"_s << QString() << u"O'brien, Sean"_s;
    QTest::newRow("outer blanks trimmed")
        << u"  smith "_s << u" john  "_s << u"  q "_s << u"Smith, John Q."_s;
    QTest::newRow("one letter each") << u"x"_s << u"Y"_s << u"z"_s << u"X, Y Z."_s;
}

void TestCreateUser::composedName()
{
    QFETCH(QString, last);
    QFETCH(QString, first);
    QFETCH(QString, middle);
    QFETCH(QString, name);

    Desk desk;
    desk.open();
    desk.fill(last, first, middle, kPatron);
    desk.script.answerOk();
    desk.add();
    QCOMPARE(desk.ts.logLines(), QStringList{Desk::record(name)});
}

void TestCreateUser::invalidBarcode_data()
{
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("barcode");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");

    // Appended when a name is also empty, so one box reports both faults.
    const QString both = u"\n\nLast Name & First Name are required fields."_s;
    QTest::newRow("names given") << u"Doe"_s << u"Jane"_s << u"X"_s
                                 << u"\"X\" is not a valid user barcode."_s << u"UserBarcode"_s;
    // A code this row names an item barcode is refused like X.
    QTest::newRow("item barcode") << u"Doe"_s << u"Jane"_s << u"30000123456786"_s
                                  << u"\"30000123456786\" is not a valid user barcode."_s
                                  << u"UserBarcode"_s;
    QTest::newRow("empty barcode") << u"Doe"_s << u"Jane"_s << QString()
                                   << u"\"\" is not a valid user barcode."_s << u"UserBarcode"_s;
    // Focus goes to the first empty name in last-then-first order. With both empty, as in the last
    // row, it lands on NameLast.
    QTest::newRow("first name empty")
        << u"Doe"_s << QString() << u"X"_s << u"\"X\" is not a valid user barcode."_s + both
        << u"NameFirst"_s;
    QTest::newRow("first name of blanks")
        << u"Doe"_s << u"   "_s << u"X"_s << u"\"X\" is not a valid user barcode."_s + both
        << u"NameFirst"_s;
    QTest::newRow("last name empty")
        << QString() << u"Jane"_s << u"X"_s << u"\"X\" is not a valid user barcode."_s + both
        << u"NameLast"_s;
    QTest::newRow("both names empty")
        << QString() << QString() << u"X"_s << u"\"X\" is not a valid user barcode."_s + both
        << u"NameLast"_s;
}

void TestCreateUser::blankBarcodeWithChecksOff_data()
{
    QTest::addColumn<QString>("barcode");

    QTest::newRow("empty") << QString();
    QTest::newRow("blanks") << u"   "_s;
}

void TestCreateUser::blankBarcodeWithChecksOff()
{
    QFETCH(QString, barcode);

    // Answered as an empty barcode is answered with checks on; no record.
    Desk desk;
    desk.ts.station.settings().setText(StationSettings::Key::UseCheckDigits, u"0"_s);
    desk.open();
    desk.fill(u"Doe"_s, u"Jane"_s, u"Q"_s, barcode);
    desk.script.answerOk();
    desk.add();

    // With check digits off, an empty or all-blank barcode is still refused. The message quotes
    // exactly what was typed, blanks included.
    QCOMPARE(boxesAsked(desk.script),
             QStringList{okBox(u'"' + barcode + u"\" is not a valid user barcode."_s)});
    // As with checks on, the barcode edit is emptied and the names are kept.
    QCOMPARE(desk.entries(), QStringList({u"Doe"_s, u"Jane"_s, u"Q"_s, QString()}));
    QCOMPARE(desk.focus(), desk.box(u"UserBarcode"_s));
    QVERIFY(!QFile::exists(desk.ts.logPath()));
}

void TestCreateUser::invalidBarcode()
{
    QFETCH(QString, last);
    QFETCH(QString, first);
    QFETCH(QString, barcode);
    QFETCH(QString, message);
    QFETCH(QString, focus);

    Desk desk;
    desk.open();
    desk.fill(last, first, u"Q"_s, barcode);
    desk.script.answerOk();
    desk.add();

    QCOMPARE(boxesAsked(desk.script), QStringList{okBox(message)});
    // Only the refused barcode is cleared; the names and the middle Q stay as typed. No record is
    // written, so the log file is never created.
    QCOMPARE(desk.entries(), QStringList({last, first, u"Q"_s, QString()}));
    QCOMPARE(desk.focus(), desk.box(focus));
    QVERIFY(!QFile::exists(desk.ts.logPath()));
}

void TestCreateUser::namesRequired_data()
{
    QTest::addColumn<QString>("checkDigits");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("barcode");
    QTest::addColumn<QString>("focus");

    QTest::newRow("last name empty")
        << u"1"_s << QString() << u"Jane"_s << kPatron << u"NameLast"_s;
    QTest::newRow("last name of blanks")
        << u"1"_s << u"  "_s << u"Jane"_s << kPatron << u"NameLast"_s;
    QTest::newRow("first name empty")
        << u"1"_s << u"Doe"_s << QString() << kPatron << u"NameFirst"_s;
    QTest::newRow("both empty") << u"1"_s << QString() << QString() << kPatron << u"NameLast"_s;
    // With checks off, "guest 1" passes as a barcode, so the only message is about the names.
    QTest::newRow("any barcode with checks off")
        << u"0"_s << u"Doe"_s << QString() << u"guest 1"_s << u"NameFirst"_s;
}

void TestCreateUser::namesRequired()
{
    QFETCH(QString, checkDigits);
    QFETCH(QString, last);
    QFETCH(QString, first);
    QFETCH(QString, barcode);
    QFETCH(QString, focus);

    Desk desk;
    desk.ts.station.settings().setText(StationSettings::Key::UseCheckDigits, checkDigits);
    desk.open();
    desk.fill(last, first, QString(), barcode);
    desk.script.answerOk();
    desk.add();

    QCOMPARE(boxesAsked(desk.script), QStringList{okBox(kRequired)});
    // Unlike an invalid-barcode refusal, a names-only refusal leaves the barcode in its edit.
    QCOMPARE(desk.entries(), QStringList({last, first, QString(), barcode}));
    QCOMPARE(desk.focus(), desk.box(focus));
    QVERIFY(!QFile::exists(desk.ts.logPath()));
}

void TestCreateUser::barcodeAsName_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QString>("emptied");
    QTest::addColumn<QString>("written");

    // Both this code and kPatron count as barcodes when typed into a name box.
    const QString code = u"30000123456786"_s;
    QTest::newRow("last name, No")
        << QStringList{code, u"Jane"_s, QString()} << Answer::No << u"NameLast"_s << QString();
    // Blanks around the code don't hide it, and No empties the whole edit, blanks too.
    QTest::newRow("first name with blanks around it, No")
        << QStringList{u"Doe"_s, u" "_s + code + u" "_s, QString()} << Answer::No << u"NameFirst"_s
        << QString();
    QTest::newRow("middle name, No")
        << QStringList{u"Doe"_s, u"Jane"_s, kPatron} << Answer::No << u"NameMid"_s << QString();
    // With codes in the first and middle names, only the first box in last-first-middle order is
    // emptied and focused; the middle keeps kPatron.
    QTest::newRow("two of them, No empties the first")
        << QStringList{u"Doe"_s, code, kPatron} << Answer::No << u"NameFirst"_s << QString();
    // Yes goes on to add, with the code as the last name and Jane recased.
    QTest::newRow("Yes adds the patron") << QStringList{code, u"jane"_s, QString()} << Answer::Yes
                                         << QString() << Desk::record(code + u", Jane"_s);
}

void TestCreateUser::barcodeAsName()
{
    QFETCH(QStringList, names);
    QFETCH(Answer, answer);
    QFETCH(QString, emptied);
    QFETCH(QString, written);

    Desk desk;
    // asked even with checks off
    desk.ts.station.settings().setText(StationSettings::Key::UseCheckDigits, u"0"_s);
    desk.open();
    desk.fill(names.at(0), names.at(1), names.at(2), kPatron);
    desk.script.answer(answer);
    // Yes leads to a second box, the added message, which needs its own queued OK.
    if (answer == Answer::Yes) {
        desk.script.answerOk();
    }
    desk.add();

    QCOMPARE(desk.script.asked.size(), answer == Answer::Yes ? 2 : 1);
    QCOMPARE(boxesAsked(desk.script).constFirst(), questionBox(kBarcodeAsName));
    if (answer == Answer::Yes) {
        QCOMPARE(desk.ts.logLines(), QStringList{written});
        return;
    }
    // Expected edits are the three names plus the untouched barcode, with only the emptied box
    // cleared. For example, the first row gives {"", Jane, "", kPatron}.
    QStringList expected = names + QStringList{kPatron};
    const QStringList boxes = {u"NameLast"_s, u"NameFirst"_s, u"NameMid"_s};
    expected[boxes.indexOf(emptied)].clear();
    QCOMPARE(desk.entries(), expected);
    QCOMPARE(desk.focus(), desk.box(emptied));
    QVERIFY(!QFile::exists(desk.ts.logPath()));
}

void TestCreateUser::unrecordableEntry_data()
{
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    // "shown": how the message names the character.
    QTest::newRow("caret in the last name") << u"NameLast"_s << u"O^Brien"_s << u"\"^\""_s;
    QTest::newRow("caret in the middle name") << u"NameMid"_s << u"^"_s << u"\"^\""_s;
    // Ł has no Windows-1252 byte, and the message quotes the character itself.
    QTest::newRow("no Windows-1252 byte") << u"NameFirst"_s << u"Łukasz"_s << u"\"Ł\""_s;
    // The body turns checks off, so these barcodes are refused for their character and not as
    // invalid barcodes.
    QTest::newRow("caret in the barcode, checks off") << u"UserBarcode"_s << u"2^1"_s << u"\"^\""_s;
    QTest::newRow("omega in the barcode, checks off") << u"UserBarcode"_s << u"2Ω1"_s << u"\"Ω\""_s;
    // Control characters are named in words rather than quoted.
    QTest::newRow("tab in the last name")
        << u"NameLast"_s << u"Doe\tX"_s << u"a control character"_s;
    // The C1 controls are control characters too, U+0081 (a byte Windows-1252 leaves
    // undefined, which it would still write) among them.
    QTest::newRow("C1 control in the first name")
        << u"NameFirst"_s << u"Ja\u0081ne"_s << u"a control character"_s;
    QTest::newRow("C1 control in the barcode")
        << u"UserBarcode"_s << u"\u009F2"_s << u"a control character"_s;
}

void TestCreateUser::unrecordableEntry()
{
    QFETCH(QString, boxName);
    QFETCH(QString, text);
    QFETCH(QString, shown);

    Desk desk;
    desk.ts.station.settings().setText(StationSettings::Key::UseCheckDigits, u"0"_s);
    desk.open();
    desk.fill(u"Doe"_s, u"Jane"_s, u"Q"_s, kPatron);
    desk.box(boxName)->setText(text);
    const QStringList before = desk.entries();
    desk.script.answerOk();
    desk.add();

    // Exactly one box, with OK only. Its text must contain shown; the rest of the wording isn't
    // fixed here.
    QCOMPARE(desk.script.asked.size(), 1);
    const MessageBox::Request& refused = desk.script.asked.constFirst();
    QCOMPARE(refused.title, u"Brenlowick"_s);
    QCOMPARE(refused.buttons, MessageBox::Buttons::Ok);
    QVERIFY2(refused.text.contains(shown), qPrintable(refused.text));
    // Nothing is cleared, unlike with an invalid barcode, and focus goes to the edit that holds
    // the character.
    QCOMPARE(desk.entries(), before);
    QCOMPARE(desk.focus(), desk.box(boxName));
    QVERIFY(!QFile::exists(desk.ts.logPath()));
}

void TestCreateUser::profileAfterAddAndDone()
{
    Desk desk;
    // More than the last index: lowered to it at load.
    desk.setProfiles({u"staff"_s, u"Public"_s, u"child-1"_s}, u"7"_s);
    QSignalSpy toMenu(desk.open(), &ScreenWindow::returnedToMenu);
    StationSettings& s = desk.ts.station.settings();
    // At load the settings list is upper-cased in its stored order, and the out-of-range index 7
    // is lowered to 2, the last of three.
    QCOMPARE(s.profileList(), QStringList({u"STAFF"_s, u"PUBLIC"_s, u"CHILD-1"_s}));
    QCOMPARE(s.text(StationSettings::Key::SelectedProfile), u"2"_s);
    // The combo sorts its items as CHILD-1, PUBLIC, STAFF, so index 2 in that order is STAFF.
    QCOMPARE(desk.profile()->currentText(), u"STAFF"_s);
    QCOMPARE(desk.profile()->count(), 3);
    QCOMPARE(desk.profile()->itemText(0), u"CHILD-1"_s);

    desk.fill(u"Doe"_s, u"Jane"_s, QString(), kPatron);
    desk.script.answerOk();
    desk.add();
    // The record carries the profile shown when Add was pressed.
    QCOMPARE(desk.ts.logLines(), QStringList{Desk::record(u"Doe, Jane"_s, kPatron, u"STAFF"_s)});
    // The second entry of the sorted list, not the remembered one.
    QCOMPARE(desk.profile()->currentText(), u"PUBLIC"_s);

    desk.fill(u"Doe"_s, u"John"_s, QString(), u"20000987654338"_s);
    // Done, with entries typed but not added, hides the window, empties the edits and restores the
    // remembered STAFF.
    QTest::mouseClick(desk.button(u"Done"_s), Qt::LeftButton);
    QCOMPARE(toMenu.size(), 1);
    QVERIFY(desk.window->isHidden());
    QCOMPARE(desk.entries(), QStringList(4));
    QCOMPARE(desk.profile()->currentText(), u"STAFF"_s);
}

void TestCreateUser::singleProfileStays()
{
    Desk desk;
    desk.open();
    QCOMPARE(desk.profile()->count(), 1);
    // The default settings hold one profile, stored as index 0.
    QCOMPARE(desk.ts.station.settings().text(StationSettings::Key::SelectedProfile), u"0"_s);
    desk.fill(u"Doe"_s, u"Jane"_s, QString(), kPatron);
    desk.script.answerOk();
    desk.add();
    // With only one entry there is nothing to step to after the add, so the index stays at 0.
    QCOMPARE(desk.profile()->currentIndex(), 0);
    QCOMPARE(desk.ts.logLines(), QStringList{Desk::record(u"Doe, Jane"_s)});
}

void TestCreateUser::profileLosingFocusIsRemembered()
{
    Desk desk;
    desk.setProfiles({u"A"_s, u"B"_s, u"C"_s}, u"2"_s);
    desk.open();
    // Focus changes reach widgets only in the active window, and this test depends on the combo's
    // focus-out.
    QVERIFY(QTest::qWaitForWindowActive(desk.window));

    desk.profile()->setFocus();
    // Picking an entry while the combo has focus doesn't store it yet.
    desk.profile()->setCurrentIndex(0);
    QCOMPARE(desk.ts.station.settings().text(StationSettings::Key::SelectedProfile), u"2"_s);
    desk.box(u"NameLast"_s)->setFocus();
    // Focus leaving the combo writes its current index, 0, to the settings.
    QCOMPARE(desk.ts.station.settings().text(StationSettings::Key::SelectedProfile), u"0"_s);

    // Done selects the remembered entry.
    desk.profile()->setCurrentIndex(1);
    QTest::mouseClick(desk.button(u"Done"_s), Qt::LeftButton);
    QCOMPARE(desk.profile()->currentText(), u"A"_s);
}

void TestCreateUser::enterAdds_data()
{
    QTest::addColumn<QString>("boxName");
    QTest::newRow("last name") << u"NameLast"_s;
    QTest::newRow("first name") << u"NameFirst"_s;
    QTest::newRow("middle name") << u"NameMid"_s;
    QTest::newRow("profile") << u"Profile"_s;
}

void TestCreateUser::enterAdds()
{
    QFETCH(QString, boxName);

    Desk desk;
    desk.open();
    desk.fill(u"doe"_s, u"jane"_s, u"q"_s, kPatron);
    desk.script.answerOk();
    // Return in any of these widgets runs the same add as the button, recasing the names into Doe,
    // Jane Q.
    QTest::keyClick(control<QWidget>(desk.window, boxName), Qt::Key_Return);
    QCOMPARE(desk.ts.logLines(), QStringList{Desk::record(u"Doe, Jane Q."_s)});
    QCOMPARE(boxesAsked(desk.script), QStringList{okBox(u"Patron Added."_s)});
}

void TestCreateUser::enterInBarcodeMovesToProfile()
{
    Desk desk;
    desk.open();
    // Typed with key events; the middle name stays empty.
    QTest::keyClicks(desk.box(u"NameLast"_s), u"doe"_s);
    QTest::keyClicks(desk.box(u"NameFirst"_s), u"jane"_s);
    desk.box(u"UserBarcode"_s)->setFocus();
    QTest::keyClicks(desk.box(u"UserBarcode"_s), kPatron);
    // Return in the barcode edit doesn't add. No box is asked, no log file appears, and focus
    // moves to the profile combo.
    QTest::keyClick(desk.box(u"UserBarcode"_s), Qt::Key_Return);
    QVERIFY(desk.script.asked.isEmpty());
    QVERIFY(!QFile::exists(desk.ts.logPath()));
    QCOMPARE(desk.focus(), desk.profile());
    QCOMPARE(desk.entries(), QStringList({u"doe"_s, u"jane"_s, QString(), kPatron}));

    desk.script.answerOk();
    // Return in the combo then adds.
    QTest::keyClick(desk.profile(), Qt::Key_Return);
    QCOMPARE(desk.ts.logLines(), QStringList{Desk::record(u"Doe, Jane"_s)});
}

void TestCreateUser::logInUseKeepsEntries()
{
    Desk desk;
    desk.setProfiles({u"A"_s, u"B"_s, u"C"_s}, u"2"_s);
    desk.open();
    desk.fill(u"doe"_s, u"jane"_s, u"q"_s, kPatron);
    desk.box(u"UserBarcode"_s)->setFocus();
    // Holding the log's lock, as another station would, makes each write attempt fail.
    LockHolder otherStation(desk.ts.logPath());
    QVERIFY2(otherStation.holding(), qPrintable(otherStation.whyNot()));

    desk.script.answerOk();
    desk.add();
    // The add waits five times on the test clock, then gives up and shows the in-use box.
    QCOMPARE(desk.ts.clock.waits, 5);
    QCOMPARE(boxesAsked(desk.script), QStringList{inUseBox()});
    QCOMPARE(desk.ts.logBytes(), QByteArray());
    // A failed write keeps every entry and the profile C, so pressing Add again needs no retyping.
    QCOMPARE(desk.entries(), QStringList({u"doe"_s, u"jane"_s, u"q"_s, kPatron}));
    QCOMPARE(desk.profile()->currentText(), u"C"_s);

    otherStation.release();
    desk.script.answerOk();
    desk.add();
    // 140538 is five seconds after 140533, one per earlier wait, so the stamp is taken when the
    // line is written, not when Add was first pressed.
    QCOMPARE(desk.ts.logLines(), QStringList{Desk::record(u"Doe, Jane Q."_s, kPatron, u"C"_s,
                                                          u"D20010314140538001R"_s)});
}

void TestCreateUser::recordStampedWhenWritten()
{
    Desk desk;
    desk.open();
    desk.fill(u"doe"_s, u"jane"_s, QString(), kPatron);
    LockHolder otherStation(desk.ts.logPath());
    QVERIFY2(otherStation.holding(), qPrintable(otherStation.whyNot()));
    // The other station lets go during the second wait; the third attempt writes.
    releaseDuringWait(desk.ts.clock, otherStation, 2);
    desk.script.answerOk();
    desk.add();
    QCOMPARE(boxesAsked(desk.script), QStringList{okBox(u"Patron Added."_s)});
    // 140535 is two seconds after 140533, for the two waits before the third attempt succeeds.
    QCOMPARE(desk.ts.logLines(), QStringList{Desk::record(u"Doe, Jane"_s, kPatron, u"PUBLIC"_s,
                                                          u"D20010314140535001R"_s)});
}

void TestCreateUser::closeBoxRunsDone()
{
    Desk desk;
    desk.setProfiles({u"A"_s, u"B"_s}, u"1"_s);
    QSignalSpy toMenu(desk.open(), &ScreenWindow::returnedToMenu);
    desk.fill(u"doe"_s, u"jane"_s, u"q"_s, kPatron);

    // close() is accepted and runs the same path as Done, emitting returnedToMenu once.
    QVERIFY(desk.window->close());
    QCOMPARE(toMenu.size(), 1);
    // The window deletes itself later. Flushing DeferredDelete events carries that out, so the
    // QPointer goes null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(desk.window.isNull());
    QVERIFY(!QFile::exists(desk.ts.logPath()));

    // The next window built loads afresh.
    desk.ts.station.setLibrary(u"WEST"_s);
    // The profile list gains an entry in settings only, to show that the next window reads it at
    // load.
    desk.ts.station.settings().setProfileList(desk.ts.station.settings().profileList() +
                                              QStringList{u"new one"_s});
    desk.open();
    QCOMPARE(desk.window->library(), u"WEST"_s);
    QCOMPARE(desk.profile()->count(), 3);
    // Loading cleans the new entry, removing its blank and upper-casing it.
    QCOMPARE(desk.ts.station.settings().profileList().constLast(), u"NEWONE"_s);
    // The stored index 1 is unchanged, and it selects B in the sorted A, B, NEWONE.
    QCOMPARE(desk.profile()->currentText(), u"B"_s);
    QCOMPARE(desk.entries(), QStringList(4));
    // A fresh window starts with empty edits and focus in the last-name edit.
    QCOMPARE(desk.focus(), desk.box(u"NameLast"_s));
}

// QTEST_MAIN creates the application object the widgets need and runs every private slot in
// declaration order.
QTEST_MAIN(TestCreateUser)
#include "tst_createuser.moc"
