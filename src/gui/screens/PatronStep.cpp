/*
 * Runs the patron half of a checkout screen on five controls: accept validates the typed barcode
 * against the patron code, asks about blocked patrons, then swaps the entry box for the display
 * label and opens the item box, and reset swaps them back. The display label's text is the
 * accepted patron, so patron() is empty until accept succeeds and again after reset.
 */
#include "PatronStep.h"

#include "ScanBox.h"
#include "core/barcode/Barcode.h"
#include "core/platform/MessageBox.h"
#include "core/platform/MessageTexts.h"
#include "core/station/Station.h"
#include "gui/messages/BlockedPatron.h"

#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

PatronStep::PatronStep(Station& station, Controls controls)
    : m_station(station)
    , m_controls(controls)
{
    ScanBox::selectLeftOver(m_controls.enter);
}

bool PatronStep::accept()
{
    const QString patron = m_controls.enter->text();
    const StationSettings& settings = m_station.settings();
    // An invalid code is reported with the text as typed, then the box is emptied for a new scan.
    if (!isValidBarcode(patron, settings.patronCode(), settings)) {
        MessageBox::inform(MessageTexts::invalidBarcode().arg(patron));
        m_controls.enter->clear();
        m_controls.enter->setFocus();
        return false;
    }
    // A patron on the list of blocked patrons is taken only when the operator says Yes.
    if (!BlockedPatron::confirm(m_station, patron, BlockedPatron::Step::Checkout)) {
        m_controls.enter->clear();
        m_controls.enter->setFocus();
        return false;
    }
    m_controls.enter->hide();
    m_controls.enterLabel->hide();
    m_controls.display->setText(patron);
    m_controls.display->show();
    m_controls.displayLabel->show();
    // Enabling the item box here and disabling it in reset ties item scans to an accepted patron.
    m_controls.copyEnter->setEnabled(true);
    m_controls.copyEnter->setFocus();
    return true;
}

void PatronStep::reset()
{
    m_controls.enter->clear();
    m_controls.enter->show();
    m_controls.enterLabel->show();
    m_controls.display->clear();
    m_controls.display->hide();
    m_controls.displayLabel->hide();
    m_controls.copyEnter->setEnabled(false);
    m_controls.enter->setFocus();
}

QString PatronStep::patron() const
{
    return m_controls.display->text();
}

void PatronStep::focusEntry() const
{
    // isHidden(), not isVisible(): the window itself may not be on the screen yet.
    if (!m_controls.enter->isHidden()) {
        m_controls.enter->setFocus();
    } else if (m_controls.copyEnter->isEnabled()) {
        m_controls.copyEnter->setFocus();
    }
}
