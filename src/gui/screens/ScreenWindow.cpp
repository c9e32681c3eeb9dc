#include "ScreenWindow.h"

#include "core/station/Station.h"
#include "gui/platform/Forms.h"

#include <QCloseEvent>

ScreenWindow::ScreenWindow(Station& station, QWidget* parent)
    : QWidget(parent)
    , m_station(station)
    , m_library(station.library())
{
}

void ScreenWindow::open()
{
    followToday();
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
    if (isVisible()) {
        leave();
        setAttribute(Qt::WA_DeleteOnClose);
    }
    event->accept();
}
