/*
 * Drives the list editor window and the library chooser through real clicks, key presses and
 * pastes, then checks the entries each leaves behind. EditList is either shown directly, with
 * setEntries and entries read back, or run through ListEditorRunner. The runner hands the shown
 * window to the lambda of a ListEditorDriver and afterwards writes the sorted list and its
 * comma-joined text back into the caller's variables. MessageScript records each message box asked
 * for and gives the queued answers, so a refusal is checked by its text, buttons and icon. One
 * test saves a TestStation's settings and reads them back from the ini file.
 */
#include "common/MessageScript.h"
#include "common/TestStation.h"

#include "core/platform/IniFile.h"
#include "core/platform/MessageTexts.h"
#include "core/settings/TextLists.h"
#include "gui/app/LibChooser.h"
#include "gui/settings/EditList.h"
#include "gui/settings/ListEditorRunner.h"
#include "support/WindowDriving.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace WindowTesting;

namespace {

// Text the editor shows when Done or the close box would leave the list with no entry at all.
const QString kAtLeastOne = u"The list must contain at least one policy."_s;

// The box where a new code is typed or pasted, found by its object name.
QLineEdit* addElement(const EditList* editor)
{
    return control<QLineEdit>(editor, u"AddElement"_s);
}

// The list of current entries; its item texts are the codes in the form the editor keeps them,
// which is what select matches exactly.
QListWidget* elements(const EditList* editor)
{
    return control<QListWidget>(editor, u"CurrentElements"_s);
}

void press(const EditList* editor, const QString& button)
{
    control<QPushButton>(editor, button)->click();
}

// Clicks the entry in the list as the operator would.
bool select(const EditList* editor, const QString& code)
{
    QListWidget* list = elements(editor);
    const QList<QListWidgetItem*> found = list->findItems(code, Qt::MatchExactly);
    // Returns false when no item has exactly this text, so the caller's QVERIFY fails instead of
    // the test clicking at a position taken from a missing item.
    if (found.isEmpty()) {
        return false;
    }
    // The click lands on the centre of the item's rectangle in viewport coordinates, so selection
    // goes through the same mouse handling the operator uses rather than a direct setCurrentItem.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(found.first()).center());
    // Reports whether the click really selected the item, which the tests need to know before
    // pressing Remove.
    return found.first()->isSelected();
}

// Both ways of leaving the editor must go through the same checks, so the refusal tests run once
// with the Done button and once with the window's close().
void finish(EditList* editor, bool byCloseBox)
{
    if (byCloseBox) {
        editor->close();
    } else {
        press(editor, u"Done"_s);
    }
}

} // namespace

// Each _data slot fills the rows for which QTest runs the slot of the same name once per row.
class TestEditList : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void typedAndPastedCodesFilteredAlike_data();
    void typedAndPastedCodesFilteredAlike();
    void enterInTheBoxAdds();
    void addedCodesLeaveSorted_data();
    void addedCodesLeaveSorted();
    void sameCodeTwiceIsSavedTwice();
    void emptyListIsRefused_data();
    void emptyListIsRefused();
    void codeThatCleansToNothingIsRefused_data();
    void codeThatCleansToNothingIsRefused();
    void removeTakesOnlyTheSelectedEntry();
    void libraryChooserSelectionFollowsEditedList_data();
    void libraryChooserSelectionFollowsEditedList();
    void libraryChooserButtonFollowsListEditSetting_data();
    void libraryChooserButtonFollowsListEditSetting();
    void entryMakingListTooLongIsRefused_data();
    void entryMakingListTooLongIsRefused();
};

void TestEditList::entryMakingListTooLongIsRefused_data()
{
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<bool>("added");

    // 24 codes of nine characters: 239 characters with their commas; NEWCODE adds 8.
    QStringList codes;
    for (int i = 0; i < 24; ++i) {
        // The number is padded to five digits, CODE00000 to CODE00023, which keeps every code at
        // nine characters.
        codes.append(u"CODE%1"_s.arg(i, 5, 10, QChar(u'0')));
    }
    QTest::newRow("239 characters become 247") << codes << true;
    // ABCDEF adds six characters and a comma, 239 + 7 = 246, so NEWCODE then brings the list to
    // 254, the largest length still accepted.
    QTest::newRow("246 characters become exactly 254")
        << (codes + QStringList{u"ABCDEF"_s}) << true;
    // ABCDEFG adds 8, giving 247; NEWCODE would make 255, one past 254, so this row expects a
    // refusal.
    QTest::newRow("247 characters would become 255")
        << (codes + QStringList{u"ABCDEFG"_s}) << false;
}

// The settings file gives back 254 characters of a list: an entry that would make the saved
// list longer is refused, so that no code is lost at the next start.
void TestEditList::entryMakingListTooLongIsRefused()
{
    QFETCH(QStringList, list);
    QFETCH(bool, added);

    EditList editor;
    editor.setEntries(list);
    editor.show();
    // The length is measured from what the editor holds after setEntries, so the growth checked
    // below follows the editor's own joining.
    const int before = static_cast<int>(joinList(editor.entries(), u","_s).size());

    MessageScript script;
    // Only the refused row queues an OK answer; in the accepted rows no box may be asked for,
    // which the empty asked list then confirms.
    if (!added) {
        script.answerOk();
    }
    typeAndAdd(&editor, u"NEWCODE"_s);

    const QString joined = joinList(editor.entries(), u","_s);
    if (added) {
        QVERIFY(script.asked.isEmpty());
        QVERIFY(editor.entries().contains(u"NEWCODE"_s));
        // NEWCODE is seven characters, so the joined text grows by them plus one comma.
        QCOMPARE(joined.size(), before + 8);
        QVERIFY(joined.size() <= 254);
        return;
    }
    // Exactly one box, with the refused code and the limit 254 as its two arguments.
    QCOMPARE(script.asked.size(), 1);
    QCOMPARE(script.asked.first().text, MessageTexts::listTooLong().arg(u"NEWCODE"_s, u"254"_s));
    QVERIFY(!editor.entries().contains(u"NEWCODE"_s));
    QCOMPARE(joined.size(), before);
    // What was typed stays in the box.
    QCOMPARE(addElement(&editor)->text(), u"NEWCODE"_s);
}

void TestEditList::typedAndPastedCodesFilteredAlike_data()
{
    // Each input goes in once by typing and once by pasting, and both must give the same code.
    // From the rows: small letters become capitals; commas, carets, blanks, # and . are dropped;
    // hyphens, underscores and digits stay; at most ten characters remain. In the last row eleven
    // letters with ten commas still give ten letters, because dropped characters never count
    // toward the ten.
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("code");

    QTest::newRow("small letters") << u"main"_s << u"MAIN"_s;
    QTest::newRow("list and record marks, blank") << u"a,b^c d"_s << u"ABCD"_s;
    QTest::newRow("other punctuation") << u"x#y.z-1_2"_s << u"XYZ-1_2"_s;
    QTest::newRow("eleventh character") << u"abcdefghijk"_s << u"ABCDEFGHIJ"_s;
    QTest::newRow("refused characters do not use up room")
        << u"a,b,c,d,e,f,g,h,i,j,k"_s << u"ABCDEFGHIJ"_s;
}

void TestEditList::typedAndPastedCodesFilteredAlike()
{
    QFETCH(QString, input);
    QFETCH(QString, code);

    EditList editor;
    editor.show();
    QLineEdit* box = addElement(&editor);

    QTest::keyClicks(box, input);
    QCOMPARE(box->text(), code);
    press(&editor, u"Add"_s);

    // The clipboard is read back before pasting, so a platform whose clipboard does not take the
    // text fails here and not in the comparison after the paste.
    QGuiApplication::clipboard()->setText(input);
    QCOMPARE(QGuiApplication::clipboard()->text(), input);
    // Ctrl+V goes through the line edit's own paste, so the filtering must cover pasted text as
    // well as each typed key.
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text(), code);
    press(&editor, u"Add"_s);

    // Both adds keep the same code twice, and the box is emptied after each Add.
    QCOMPARE(editor.entries(), (QStringList{code, code}));
    QVERIFY(box->text().isEmpty());
}

void TestEditList::enterInTheBoxAdds()
{
    EditList editor;
    editor.setEntries({u"ORMIK"_s});
    editor.show();
    QLineEdit* box = addElement(&editor);
    box->setFocus();

    QTest::keyClicks(box, u"main"_s);
    // Return in the box adds the code just as Add does.
    QTest::keyClick(box, Qt::Key_Return);

    // MAIN is placed in sorted order before the entry already there.
    QCOMPARE(editor.entries(), (QStringList{u"MAIN"_s, u"ORMIK"_s}));
    QVERIFY(box->text().isEmpty());
    // Return must not close the editor the way Done does.
    QVERIFY(editor.isVisible());
}

void TestEditList::addedCodesLeaveSorted_data()
{
    // Rows give the starting list, the codes typed and added one by one, the list expected back
    // and the comma-joined text expected in the setting.
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("edited");
    QTest::addColumn<QString>("text");

    QTest::newRow("sorted") << QStringList{u"PUBLIC"_s} << QStringList{u"ADULT"_s, u"CHILD"_s}
                            << QStringList{u"ADULT"_s, u"CHILD"_s, u"PUBLIC"_s}
                            << u"ADULT,CHILD,PUBLIC"_s;
    QTest::newRow("same code twice")
        << QStringList{u"ORMIK"_s} << QStringList{u"main"_s, u"main"_s}
        << QStringList{u"MAIN"_s, u"MAIN"_s, u"ORMIK"_s} << u"MAIN,MAIN,ORMIK"_s;
    // With nothing typed the list still comes back sorted, so leaving the editor sorts the whole
    // list and not only new entries.
    QTest::newRow("unsorted list comes back sorted")
        << QStringList{u"ZED"_s, u"ALPHA"_s} << QStringList{} << QStringList{u"ALPHA"_s, u"ZED"_s}
        << u"ALPHA,ZED"_s;
    // Adding with an empty box leaves the list as it was.
    QTest::newRow("nothing typed adds nothing")
        << QStringList{u"ORMIK"_s} << QStringList{u""_s} << QStringList{u"ORMIK"_s} << u"ORMIK"_s;
}

void TestEditList::addedCodesLeaveSorted()
{
    QFETCH(QStringList, list);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, edited);
    QFETCH(QString, text);

    ListEditorRunner lists;
    // The setting text starts as a marker, so the comparison shows that runListEditor replaced it
    // with the joined list.
    QString settingText = u"unchanged"_s;
    // The lambda runs on the shown editor; driver.ran confirms it ran at all, since otherwise none
    // of its steps would have been exercised.
    ListEditorDriver driver([&typed](EditList* editor) {
        for (const QString& code : typed) {
            typeAndAdd(editor, code);
        }
        press(editor, u"Done"_s);
    });
    lists.runListEditor(list, settingText);

    QVERIFY(driver.ran);
    QCOMPARE(list, edited);
    QCOMPARE(settingText, text);
    QVERIFY(!lists.window()->isVisible());
}

void TestEditList::sameCodeTwiceIsSavedTwice()
{
    TestStation t;
    StationSettings& s = t.station.settings();
    ListEditorRunner lists;
    ListEditorDriver driver([](EditList* editor) {
        typeAndAdd(editor, u"main"_s);
        typeAndAdd(editor, u"main"_s);
        press(editor, u"Done"_s);
    });
    // editCodeList edits the station's Libraries setting in place; the expected saved text shows
    // it began as ORMIK and that the two MAIN entries are not merged.
    lists.editCodeList(s, StationSettings::Key::Libraries);
    QVERIFY(driver.ran);

    // The settings are written to the file and read back through IniFile from the Default section,
    // so duplicates must survive saving and not only editing.
    QVERIFY(t.station.store().saveAllSettings());
    QCOMPARE(IniFile(t.station.store().settingsFile()).read(u"Default"_s, u"Libraries"_s, {}),
             u"MAIN,MAIN,ORMIK"_s);
}

void TestEditList::emptyListIsRefused_data()
{
    QTest::addColumn<bool>("byCloseBox");

    QTest::newRow("Done") << false;
    QTest::newRow("close box") << true;
}

void TestEditList::emptyListIsRefused()
{
    QFETCH(bool, byCloseBox);

    MessageScript script;
    ListEditorRunner lists;
    QStringList list{u"ALPHA"_s, u"BETA"_s};
    QString settingText = u"ALPHA,BETA"_s;
    bool stayedOpen = false;
    // Both entries are removed, then "half" is typed without adding it, so the first finish meets
    // an empty list with text still in the box.
    ListEditorDriver driver([&](EditList* editor) {
        QVERIFY(select(editor, u"ALPHA"_s));
        press(editor, u"Remove"_s);
        QVERIFY(select(editor, u"BETA"_s));
        press(editor, u"Remove"_s);
        QCOMPARE(elements(editor)->count(), 0);
        QTest::keyClicks(addElement(editor), u"half"_s);

        // The one OK answer is for the refusal box; the later finish after adding GAMMA must ask
        // nothing, which the count of one checks.
        script.answerOk();
        finish(editor, byCloseBox);
        // The window must stay up, and the half-typed text must have been cleared by the refusal.
        stayedOpen = editor->isVisible() && addElement(editor)->text().isEmpty();

        // gamma is turned into capitals on adding, and the second finish then leaves with that
        // single entry.
        typeAndAdd(editor, u"gamma"_s);
        finish(editor, byCloseBox);
    });
    lists.runListEditor(list, settingText);

    QVERIFY(driver.ran);
    QCOMPARE(script.asked.size(), 1);
    QCOMPARE(script.asked.first().title, u"Brenlowick"_s);
    QCOMPARE(script.asked.first().text, kAtLeastOne);
    // This refusal has only OK and no icon, unlike the Exclamation of the code refusal below.
    QCOMPARE(script.asked.first().buttons, MessageBox::Buttons::Ok);
    QCOMPARE(script.asked.first().icon, MessageBox::Icon::None);
    QVERIFY(stayedOpen);
    QVERIFY(!lists.window()->isVisible());
    QCOMPARE(list, QStringList{u"GAMMA"_s});
    QCOMPARE(settingText, u"GAMMA"_s);
}

void TestEditList::codeThatCleansToNothingIsRefused_data()
{
    QTest::addColumn<bool>("byCloseBox");

    QTest::newRow("Done") << false;
    QTest::newRow("close box") << true;
}

// A list the settings file gave with a code of letters no code keeps ("ßß", which would give
// records an empty library): Done refuses it, names it and selects it, so that Remove takes it.
void TestEditList::codeThatCleansToNothingIsRefused()
{
    QFETCH(bool, byCloseBox);

    MessageScript script;
    ListEditorRunner lists;
    // ßß sits between two valid codes in an unsorted list as the settings gave it.
    QStringList list{u"ORMIK"_s, u"ßß"_s, u"MAIN"_s};
    QString settingText = u"ORMIK,ßß,MAIN"_s;
    bool stayedOpen = false;
    ListEditorDriver driver([&](EditList* editor) {
        script.answerOk();
        finish(editor, byCloseBox);
        stayedOpen = editor->isVisible();
        // Remove is pressed without any select: the refusal itself must have selected ßß, or
        // nothing would be removed.
        press(editor, u"Remove"_s);
        finish(editor, byCloseBox);
    });
    lists.runListEditor(list, settingText);

    QVERIFY(driver.ran);
    QCOMPARE(script.asked.size(), 1);
    QCOMPARE(script.asked.first().text, MessageTexts::listEntryNotACode().arg(u"ßß"_s));
    QVERIFY(script.asked.first().text.startsWith(u"\"ßß\" is not a code"_s));
    QCOMPARE(script.asked.first().icon, MessageBox::Icon::Exclamation);
    QVERIFY(stayedOpen);
    QVERIFY(!lists.window()->isVisible());
    // The result comes back sorted with ßß gone.
    QCOMPARE(list, (QStringList{u"MAIN"_s, u"ORMIK"_s}));
    QCOMPARE(settingText, u"MAIN,ORMIK"_s);
}

void TestEditList::removeTakesOnlyTheSelectedEntry()
{
    EditList editor;
    editor.setEntries({u"A"_s, u"B"_s, u"C"_s});
    editor.show();

    // With nothing selected, Remove changes nothing.
    press(&editor, u"Remove"_s);
    QCOMPARE(editor.entries(), (QStringList{u"A"_s, u"B"_s, u"C"_s}));

    QVERIFY(select(&editor, u"B"_s));
    press(&editor, u"Remove"_s);
    QCOMPARE(editor.entries(), (QStringList{u"A"_s, u"C"_s}));

    // The removed entry's neighbour is not selected in its place: Remove again takes nothing.
    press(&editor, u"Remove"_s);
    QCOMPARE(editor.entries(), (QStringList{u"A"_s, u"C"_s}));
}

void TestEditList::libraryChooserSelectionFollowsEditedList_data()
{
    // Rows give the selected index before, codes removed, codes added, the entries the combo box
    // should then offer and the index expected after.
    QTest::addColumn<int>("selected");
    QTest::addColumn<QStringList>("removed");
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<int>("selectedAfter");

    // Index 2 with only C left gives 0, and in the next row two entries give 1: the expected
    // indices fit an index brought back to the last entry when the list shrinks below it.
    QTest::newRow("third of three, two removed")
        << 2 << QStringList{u"A"_s, u"B"_s} << QStringList{} << QStringList{u"C"_s} << 0;
    QTest::newRow("third of three, one removed")
        << 2 << QStringList{u"A"_s} << QStringList{} << QStringList{u"B"_s, u"C"_s} << 1;
    QTest::newRow("first kept") << 0 << QStringList{u"C"_s} << QStringList{}
                                << QStringList{u"A"_s, u"B"_s} << 0;
    // aa becomes AA and sorts to index 1, so the kept index 1 now points at AA rather than at B:
    // the chooser keeps the number, not the code.
    QTest::newRow("index kept when entries are added")
        << 1 << QStringList{} << QStringList{u"aa"_s}
        << QStringList{u"A"_s, u"AA"_s, u"B"_s, u"C"_s} << 1;
}

void TestEditList::libraryChooserSelectionFollowsEditedList()
{
    QFETCH(int, selected);
    QFETCH(QStringList, removed);
    QFETCH(QStringList, added);
    QFETCH(QStringList, offered);
    QFETCH(int, selectedAfter);

    TestStation t;
    StationSettings& s = t.station.settings();
    // The Libraries text and the library list are set together, so the chooser starts from the
    // same A,B,C in both.
    s.setText(StationSettings::Key::Libraries, u"A,B,C"_s);
    s.setLibraryList({u"A"_s, u"B"_s, u"C"_s});
    // SelectedLibrary holds an index into the list, stored as text.
    s.setText(StationSettings::Key::SelectedLibrary, QString::number(selected));
    s.setText(StationSettings::Key::SelectedProfile, u"1"_s);
    ListEditorRunner lists;
    LibChooser chooser(t.station, lists);
    chooser.show();
    auto* libList = control<QComboBox>(&chooser, u"LibList"_s);
    QCOMPARE(libList->currentIndex(), selected);

    ListEditorDriver driver([&](EditList* editor) {
        for (const QString& code : removed) {
            QVERIFY(select(editor, code));
            press(editor, u"Remove"_s);
        }
        for (const QString& code : added) {
            typeAndAdd(editor, code);
        }
        press(editor, u"Done"_s);
    });
    // Clicking EditLibraries in the chooser is what opens the editor and runs the driver.
    control<QPushButton>(&chooser, u"EditLibraries"_s)->click();
    QVERIFY(driver.ran);

    QCOMPARE(comboEntries(libList), offered);
    QCOMPARE(libList->currentIndex(), selectedAfter);
    // The edited list must reach the combo box, the station's library list and the Libraries text
    // alike.
    QCOMPARE(s.libraryList(), offered);
    QCOMPARE(s.text(StationSettings::Key::Libraries), offered.join(u','));
    // The editor leaves the stored choices alone.
    QCOMPARE(s.text(StationSettings::Key::SelectedLibrary), QString::number(selected));
    QCOMPARE(s.text(StationSettings::Key::SelectedProfile), u"1"_s);
}

void TestEditList::libraryChooserButtonFollowsListEditSetting_data()
{
    QTest::addColumn<QString>("enableListEdit");
    QTest::addColumn<bool>("offered");

    QTest::newRow("on") << u"1"_s << true;
    QTest::newRow("off") << u"0"_s << false;
    // The setting is read as a number of which only 0 turns editing off.
    QTest::newRow("any other number is on") << u"2"_s << true;
}

void TestEditList::libraryChooserButtonFollowsListEditSetting()
{
    QFETCH(QString, enableListEdit);
    QFETCH(bool, offered);

    TestStation t;
    t.station.settings().setText(StationSettings::Key::EnableListEdit, enableListEdit);
    ListEditorRunner lists;
    LibChooser chooser(t.station, lists);
    chooser.show();
    auto* button = control<QPushButton>(&chooser, u"EditLibraries"_s);
    // Visibility and enablement both follow the setting, so a hidden button cannot be triggered
    // some other way.
    QCOMPARE(button->isVisible(), offered);
    QCOMPARE(button->isEnabled(), offered);
}

QTEST_MAIN(TestEditList)
#include "tst_editlist.moc"
