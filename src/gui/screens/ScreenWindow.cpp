/*
 * Shared base for the menu's screens. open centres the window only at its first showing and
 * focuses the screen's chosen control. leave runs the subclass's done before signalling the menu
 * and hiding. The close box goes through leave, and a DayWatch built here calls followToday.
 */
#include "ScreenWindow.h"

#include "ScanBox.h"
#include "core/station/Station.h"
#include "gui/platform/DayWatch.h"
#include "gui/platform/Forms.h"

#include <QCloseEvent>
#include <QLineEdit>

ScreenWindow::ScreenWindow(Station& station, QWidget* parent)
    : QWidget(parent)
    , m_station(station)
    , m_library(station.library())
{
    new DayWatch(this, [this] { followToday(); });
}

void ScreenWindow::open()
{
    if (!m_everShown) {
        Forms::centreOnScreen(this);
        m_everShown = true;
    }
    show();
    raise();
    activateWindow();
    if (QWidget* focus = openingFocus()) {
        focus->setFocus();
        // Text left in the scan box is replaced by the first scan, not glued to it.
        if (auto* box = qobject_cast<QLineEdit*>(focus)) {
            ScanBox::selectAll(box);
        }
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
    if (isVisible()) {
        leave();
        // Set after leave, so only a close of a visible window deletes it; closing a hidden one
        // neither runs done nor deletes it.
        setAttribute(Qt::WA_DeleteOnClose);
    }
    event->accept();
}
