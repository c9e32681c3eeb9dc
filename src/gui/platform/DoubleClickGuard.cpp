#include "DoubleClickGuard.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>

namespace {

// The windows whose coming and going the operator reads as a new window: ordinary windows,
// dialogs and message boxes; not a drop-down list's popup, which opens under the pointer to be
// clicked, nor a tool tip.
bool isOperatorWindow(const QObject* object)
{
    const auto* widget = qobject_cast<const QWidget*>(object);
    if (!widget || !widget->isWindow()) {
        return false;
    }
    const Qt::WindowType type = widget->windowType();
    return type == Qt::Window || type == Qt::Dialog;
}

} // namespace

DoubleClickGuard::DoubleClickGuard(std::function<qint64()> msecsNow)
    : m_msecsNow(std::move(msecsNow))
{
    m_elapsed.start();
    QCoreApplication::instance()->installEventFilter(this);
}

DoubleClickGuard::~DoubleClickGuard()
{
    if (QCoreApplication* application = QCoreApplication::instance()) {
        application->removeEventFilter(this);
    }
}

qint64 DoubleClickGuard::now() const
{
    return m_msecsNow ? m_msecsNow() : m_elapsed.elapsed();
}

bool DoubleClickGuard::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
        if (isOperatorWindow(watched)) {
            m_lastWindowChange = now();
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // Taken where the system hands the press to one of the program's windows, before the
        // toolkit routes it to a control (and moves the focus there, which alone would send the
        // next scan astray).
        if (watched->isWindowType()) {
            const auto* press = static_cast<QMouseEvent*>(event);
            const bool tooSoon = m_lastWindowChange >= 0 &&
                                 now() - m_lastWindowChange <
                                     QGuiApplication::styleHints()->mouseDoubleClickInterval();
            if (tooSoon) {
                m_ignoredButtons |= press->button();
                return true;
            }
            // A press that counts begins a click of its own.
            m_ignoredButtons &= ~Qt::MouseButtons(press->button());
        }
        break;
    case QEvent::MouseButtonRelease:
        if (watched->isWindowType()) {
            const auto* release = static_cast<QMouseEvent*>(event);
            if (m_ignoredButtons.testFlag(release->button())) {
                m_ignoredButtons &= ~Qt::MouseButtons(release->button());
                return true;
            }
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
