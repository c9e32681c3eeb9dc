/*
 * Drives Qt windows through Qt Test the way an operator would: typed scans, Tab walks, clicks on
 * option indicators, and reading lists back. The modal-dialog drivers must be built before the
 * call that blocks in a dialog. WhileModal queues a zero-delay action that runs inside the
 * dialog's event loop, and ListEditorDriver polls until the list editor shows. Each keeps a
 * deadline timer that rejects a dialog left open, so a broken test fails instead of hanging.
 */
#include "WindowDriving.h"

#include "common/LockHolder.h"
#include "gui/platform/DayWatch.h"
#include "gui/settings/EditList.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimerEvent>

#include <algorithm>

namespace WindowTesting {

namespace {
// How long a modal dialog may stay open before the test closes it.
constexpr int kModalDeadlineMs = 10000;
// How long the list editor may stay open, and how often the driver looks for it.
constexpr int kListEditorDeadlineMs = 20000;
constexpr int kListEditorPollMs = 10;
} // namespace

void scan(QLineEdit* box, const QString& text)
{
    // Qt Test types ASCII only; other characters come in as a keyboard wedge or an input
    // method delivers them, as text.
    const bool ascii =
        std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
    if (ascii) {
        QTest::keyClicks(box, text);
    } else {
        box->insert(text);
    }
    // Return is pressed on both paths, so every scan is confirmed the same way.
    QTest::keyClick(box, Qt::Key_Return);
}

void scanIntoFocus(const QString& text)
{
    QWidget* target = QApplication::focusWidget();
    // When nothing has the focus, QVERIFY2 fails the test and returns from this function, so no
    // keys are sent.
    QVERIFY2(target, "no control has the focus");
    QTest::keyClicks(target, text);
    QTest::keyClick(target, Qt::Key_Return);
}

QStringList tabCycle(QWidget* start, bool forward, int maxSteps)
{
    // Keys reach the focus of the active window only.
    QWidget* window = start->window();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) {
        return {QStringLiteral("(window not active)")};
    }
    start->setFocus();
    QStringList visited;
    // Each step presses Tab from whatever holds the focus and records where the focus lands. The
    // walk stops when the focus returns to start, when it is lost (recorded as "(nothing)"), or
    // after maxSteps keys. Example: start → A → B → start gives A, B, then start's name; an
    // unnamed control shows up as an empty string.
    for (int step = 0; step < maxSteps; ++step) {
        QWidget* focused = QApplication::focusWidget();
        if (!focused) {
            visited.append(QStringLiteral("(nothing)"));
            break;
        }
        QTest::keyClick(focused, forward ? Qt::Key_Tab : Qt::Key_Backtab,
                        forward ? Qt::NoModifier : Qt::ShiftModifier);
        focused = QApplication::focusWidget();
        visited.append(focused ? focused->objectName() : QStringLiteral("(nothing)"));
        if (focused == start) {
            break;
        }
    }
    return visited;
}

void clickOption(QAbstractButton* option)
{
    // The click lands 6 pixels from the left edge at half the height, e.g. (6, 10) on a
    // 20-pixel-high button.
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
}

QStringList listLines(const QListWidget* list)
{
    QStringList lines;
    for (int i = 0; i < list->count(); ++i) {
        lines.append(list->item(i)->text());
    }
    return lines;
}

QStringList comboEntries(const QComboBox* list)
{
    QStringList entries;
    for (int i = 0; i < list->count(); ++i) {
        entries.append(list->itemText(i));
    }
    return entries;
}

void releaseDuringWait(ManualClock& clock, LockHolder& otherStation, int wait)
{
    // This replaces any earlier onWait, and otherStation is held by reference, so it must outlive
    // the clock's later waits. With wait 2, the lock is released only when the clock passes 2.
    clock.onWait = [&otherStation, wait](int waits) {
        if (waits == wait) {
            otherStation.release();
        }
    };
}

bool tickDayWatch(QWidget* window)
{
    auto* timer = window->findChild<QTimer*>(QLatin1StringView(DayWatch::kTimerName));
    // A missing or stopped timer, or one whose interval is above 60 000 ms, gets no beat.
    if (!timer || !timer->isActive() || timer->interval() > 60 * 1000) {
        return false;
    }
    // A timer event carrying the timer's own id makes QTimer emit timeout at once, as a real beat
    // would, without waiting out the interval.
    QTimerEvent beat(timer->timerId());
    QCoreApplication::sendEvent(timer, &beat);
    return true;
}

void pressEnter(QWidget* dialog)
{
    QWidget* focus = dialog->focusWidget();
    // Falls back to the dialog itself when nothing in it has the focus.
    QTest::keyClick(focus ? focus : dialog, Qt::Key_Return);
}

WhileModal::WhileModal(std::function<void(QWidget*)> act)
    : WhileModal(std::move(act), [](QWidget*) { return true; })
{
}

WhileModal::WhileModal(std::function<void(QWidget*)> act, std::function<bool(QWidget*)> accepts)
{
    // The zero-delay action runs once the event loop turns, which is inside the dialog's modal
    // loop when the blocking call follows. With m_context as context, the action is dropped if
    // this object is destroyed first. A modal widget that accepts rejects leaves ran false and act
    // unrun.
    QTimer::singleShot(0, &m_context, [this, act = std::move(act), accepts = std::move(accepts)] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog && accepts(dialog)) {
            ran = true;
            act(dialog);
        }
    });
    m_deadline.setSingleShot(true);
    // Only a QDialog can be ended with done(), and timedOut is set only when one was; the
    // rejection lets the blocking exec return.
    QObject::connect(&m_deadline, &QTimer::timeout, &m_context, [this] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            timedOut = true;
            dialog->done(QDialog::Rejected);
        }
    });
    m_deadline.start(kModalDeadlineMs);
}

ListEditorDriver::ListEditorDriver(std::function<void(EditList*)> steps)
    : m_steps(std::move(steps))
{
    m_poll.setInterval(kListEditorPollMs);
    // Polls until an EditList is modal and visible, then stops polling before running the steps,
    // so they run once.
    QObject::connect(&m_poll, &QTimer::timeout, [this] {
        auto* editor = qobject_cast<EditList*>(QApplication::activeModalWidget());
        if (!editor || !editor->isVisible()) {
            return;
        }
        m_poll.stop();
        ran = true;
        m_steps(editor);
    });
    m_deadline.setSingleShot(true);
    // The deadline also stops the poll, so the steps never start after it, and it rejects any
    // editor still open.
    QObject::connect(&m_deadline, &QTimer::timeout, [this] {
        m_poll.stop();
        if (auto* editor = qobject_cast<EditList*>(QApplication::activeModalWidget())) {
            editor->done(QDialog::Rejected);
        }
    });
    m_poll.start();
    m_deadline.start(kListEditorDeadlineMs);
}

bool runListEditor(QAbstractButton* opener, std::function<void(EditList*)> steps)
{
    // The driver must exist before the click, because the steps run from inside the editor's modal
    // loop, which the click enters; the result tells only whether the steps ran.
    ListEditorDriver driver(std::move(steps));
    opener->click();
    return driver.ran;
}

void typeAndAdd(const EditList* editor, const QString& code)
{
    QTest::keyClicks(control<QLineEdit>(editor, QStringLiteral("AddElement")), code);
    control<QPushButton>(editor, QStringLiteral("Add"))->click();
}

} // namespace WindowTesting
