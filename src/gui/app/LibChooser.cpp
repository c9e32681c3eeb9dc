/*
 * Dialog where the operator picks the station's library policy at start-up. The constructor cleans
 * the stored list, fills the combo box and selects the remembered position, lowered to fit the
 * list. Ok stores the choice on the station, then asks for confirmation and emits libraryConfirmed
 * only on Yes. Exit, Escape and the close box all go through exitProgram, which asks before
 * emitting exitConfirmed.
 */
#include "LibChooser.h"

#include "core/platform/MessageBox.h"
#include "core/platform/MessageTexts.h"
#include "core/station/Station.h"
#include "gui/platform/Forms.h"
#include "gui/settings/ListEditorRunner.h"
#include "ui_LibChooser.h"

#include <QCloseEvent>

using namespace Qt::StringLiterals;

LibChooser::LibChooser(Station& station, ListEditorRunner& listEditorRunner, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::LibChooser>())
    , m_station(station)
{
    m_ui->setupUi(this);
    Forms::prepare(this, Forms::Frame::FixedSingle);

    // The cleaned codes stay in the list, and the next save writes them in that form.
    StationSettings& s = m_station.settings();
    s.cleanLibraryList();
    m_ui->LibList->addItems(s.libraryList());
    m_ui->LibList->setCurrentIndex(s.lowerSelectedLibrary());
    listEditorRunner.attachButton(m_ui->EditLibraries, s, StationSettings::Key::Libraries,
                                  m_ui->LibList);

    connect(m_ui->Ok, &QPushButton::clicked, this, &LibChooser::ok);
    connect(m_ui->Exit, &QPushButton::clicked, this, &LibChooser::reject);
}

LibChooser::~LibChooser() = default;

void LibChooser::ok()
{
    // The library is set before the question so that the question can show it; a No leaves it set
    // and the dialog open.
    m_station.setLibrary(m_ui->LibList->currentText());
    if (!MessageBox::askYesNo(MessageTexts::stationLibraryQuestion().arg(m_station.library()),
                              MessageBox::Icon::None)) {
        return;
    }
    hide();
    Q_EMIT libraryConfirmed();
}

bool LibChooser::exitProgram()
{
    // A hidden chooser, already confirmed or being unloaded, asks nothing.
    if (!isVisible()) {
        return false;
    }
    if (!MessageBox::askYesNo(MessageTexts::exitQuestion(), MessageBox::Icon::Exclamation)) {
        return false;
    }
    Q_EMIT exitConfirmed();
    return true;
}

void LibChooser::reject()
{
    // Rejecting never closes the dialog here; the program's end hides and deletes it.
    exitProgram();
}

void LibChooser::closeEvent(QCloseEvent* event)
{
    // A hidden window closes without a question; a shown one closes only after Yes.
    if (!isVisible() || exitProgram()) {
        event->accept();
    } else {
        event->ignore();
    }
}
