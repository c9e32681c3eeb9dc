/*
 * Base window for screens: the first open() centres it, and each open() shows it, brings it to the
 * front and focuses the control from openingFocus(). leave() runs done(), signals the return to
 * the menu and hides the window. Closing a visible window goes through leave() and then destroys
 * the window.
 */
#include "ScreenWindow.h"

#include "platform/Forms.h"

#include <QCloseEvent>

ScreenWindow::ScreenWindow(QWidget* parent)
    : QWidget(parent)
{
}

void ScreenWindow::open()
{
    // Centring happens only on the first open, so later opens keep the place where the operator
    // left the window.
    if (!m_everShown) {
        Forms::centreOnScreen(this);
        m_everShown = true;
    }
    show();
    raise();
    activateWindow();
    if (QWidget* focus = openingFocus()) {
        focus->setFocus();
    }
}

void ScreenWindow::leave()
{
    done();
    Q_EMIT returnedToMenu();
    hide();
}

void ScreenWindow::closeEvent(QCloseEvent* event)
{
    // Qt checks WA_DeleteOnClose after the close event is accepted, so setting it here destroys a
    // visible window once it closes. A close on a hidden window is only accepted.
    if (isVisible()) {
        leave();
        setAttribute(Qt::WA_DeleteOnClose);
    }
    event->accept();
}
