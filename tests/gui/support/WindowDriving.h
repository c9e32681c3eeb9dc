#pragma once

#include "WindowControls.h"
#include "common/TestStation.h"

#include "core/platform/SingleInstance.h"
#include "gui/app/DeskApplication.h"
#include "gui/screens/DayCountDialog.h"

#include <QComboBox>
#include <QListWidget>
#include <QObject>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

class EditList;
class LockHolder;
class QAbstractButton;
class QLineEdit;

// Driving windows as the operator would: scans, option clicks, controls found by name, and the
// modal dialogs a blocking call opens.
namespace WindowTesting {

// Types a scan into a box and confirms it with Enter.
void scan(QLineEdit* box, const QString& text);
// What a scanner does: types the text and Enter into whatever control has the focus (a scan
// that lands on anything but a scan box is lost, as at the desk).
void scanIntoFocus(const QString& text);
// The object names of the controls Tab (forward) or Shift+Tab visits from start, in order,
// until the focus is back on start (included last) or after at most maxSteps keys.
QStringList tabCycle(QWidget* start, bool forward, int maxSteps = 20);
// Clicks an option button on its indicator, as the operator would.
void clickOption(QAbstractButton* option);
// The lines of a list, top to bottom.
QStringList listLines(const QListWidget* list);
// The entries a drop-down list offers, top to bottom.
QStringList comboEntries(const QComboBox* list);

// The window's control of that name; a missing one ends the test run at once.
using WindowControls::control;

// The other station lets go of the log during the given wait of the station's clock.
void releaseDuringWait(ManualClock& clock, LockHolder& otherStation, int wait);

// Acts on the modal dialog that the blocking call after it opens. A deadline closes whatever is
// still modal then, so that a broken test fails instead of hanging.
class WhileModal {
public:
    explicit WhileModal(std::function<void(QWidget*)> act);

    bool ran = false;
    bool timedOut = false;

protected:
    // Acts only when accepts says the modal widget is the dialog looked for.
    WhileModal(std::function<void(QWidget*)> act, std::function<bool(QWidget*)> accepts);

private:
    QObject m_context;
    QTimer m_deadline;
};

// The same for a dialog of one class: act runs only when the modal widget is one.
template <class Dialog>
class WhileModalDialog : public WhileModal {
public:
    explicit WhileModalDialog(std::function<void(Dialog*)> act)
        : WhileModal(
              [act = std::move(act)](QWidget* dialog) { act(qobject_cast<Dialog*>(dialog)); },
              [](QWidget* dialog) { return qobject_cast<Dialog*>(dialog) != nullptr; })
    {
    }
};

// Shows the slot's dialog modally, runs act on it and returns once it is hidden; true when act
// ran and the deadline did not have to close the dialog.
template <class Dialog>
bool showModal(WindowSlot<Dialog>& slot, std::function<void(Dialog*)> act)
{
    WhileModalDialog<Dialog> modal(std::move(act));
    slot.load()->exec();
    return modal.ran && !modal.timedOut;
}

// One beat of the window's day watch (the timer that brings its dates to the current day while
// it is on the screen), as the timer itself gives it, without waiting for it. False when the
// window has no such timer running, or one that beats less than once a minute.
bool tickDayWatch(QWidget* window);

// Enter on whatever has the focus in the dialog.
void pressEnter(QWidget* dialog);

// The named option of a date chooser (the due-date or the check-in one), and its Ok button.
inline QRadioButton* dateOption(const QWidget* chooser, const QString& option)
{
    return control<QRadioButton>(chooser, option);
}
inline QPushButton* okButton(const QWidget* chooser)
{
    return control<QPushButton>(chooser, QStringLiteral("Ok"));
}

// Clicks the named option of a date chooser shown as dialog and confirms it with Ok.
template <class Chooser>
void chooseDate(QWidget* dialog, const QString& option)
{
    auto* chooser = qobject_cast<Chooser*>(dialog);
    QVERIFY(chooser);
    dateOption(chooser, option)->click();
    okButton(chooser)->click();
}

// Runs steps on the list editor from inside its modal loop, once it is on the screen. A
// deadline closes an editor left open, so that a broken test fails instead of hanging.
class ListEditorDriver {
public:
    explicit ListEditorDriver(std::function<void(EditList*)> steps);

    bool ran = false;

private:
    std::function<void(EditList*)> m_steps;
    QTimer m_poll;
    QTimer m_deadline;
};

// Clicks the button that opens the list editor and runs steps on the editor; true when they ran.
bool runListEditor(QAbstractButton* opener, std::function<void(EditList*)> steps);
// Types the code into the list editor's box and presses Add.
void typeAndAdd(const EditList* editor, const QString& code);

// The settings file in the program folder.
inline const QString kSettingsName = QStringLiteral("brenlowk.ini");

// One run of the program in a fresh program folder, with its own lock folder.
struct DeskRun {
    TestStation t;
    QTemporaryDir lockFolder;
    SingleInstance instance{lockFolder.path()};
    DeskApplication desk{t.station, instance};

    QString settingsFile() const { return t.path(kSettingsName); }
};

} // namespace WindowTesting
