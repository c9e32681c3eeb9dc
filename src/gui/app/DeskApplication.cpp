#include "DeskApplication.h"

#include "Chooser.h"
#include "LibChooser.h"
#include "core/platform/Clock.h"
#include "core/platform/MessageBox.h"
#include "core/platform/MessageTexts.h"
#include "core/platform/SingleInstance.h"
#include "core/settings/TextLists.h"
#include "core/station/Station.h"
#include "gui/messages/BlockedPatron.h"
#include "gui/messages/LogMessages.h"
#include "gui/messages/SettingsMessages.h"
#include "gui/patrons/CreateUser.h"
#include "gui/platform/DeskDisplay.h"
#include "gui/platform/Forms.h"
#include "gui/screens/Checkin.h"
#include "gui/screens/CheckinDateChooser.h"
#include "gui/screens/CheckinReserve.h"
#include "gui/screens/Checkout.h"
#include "gui/screens/CheckoutReserve.h"
#include "gui/screens/DateChooser.h"
#include "gui/screens/Renew.h"
#include "gui/settings/EditList.h"
#include "gui/settings/SettingEdit.h"

using namespace Qt::StringLiterals;

DeskApplication::DeskApplication(Station& station, SingleInstance& instance, DeskDisplay* display)
    : m_station(station)
    , m_instance(instance)
    , m_display(display)
    , m_dateChooser([this] { return new DateChooser(m_station); })
    , m_checkinDateChooser(
          [this] { return new CheckinDateChooser(m_station.clock(), m_cSpecialDate); })
{
    buildScreens();
    // An edit that would drop codes the settings file holds past what a list keeps is asked
    // first, wherever the list is edited.
    m_listEditorRunner.setEditCheck([this](StationSettings::Key key, const QString& newValue) {
        return SettingsMessages::confirmDroppedCodes(m_station.store(), key, newValue);
    });
}

DeskApplication::~DeskApplication()
{
    unloadWindows();
    // What the event loop would have deleted: it does not run again.
    for (QWidget* window : startupWindows()) {
        delete window;
    }
}

SettingEdit* DeskApplication::settingEdit() const
{
    return m_settingEdit;
}

LibChooser* DeskApplication::libChooser() const
{
    return m_libChooser;
}

Chooser* DeskApplication::chooser() const
{
    return m_chooser;
}

void DeskApplication::buildScreens()
{
    Station& s = m_station;
    m_screens.checkout.setBuilder([this, &s] { return new Checkout(s, m_dateChooser); });
    m_screens.checkin.setBuilder(
        [this, &s] { return new Checkin(s, m_checkinDateChooser, m_cSpecialDate); });
    m_screens.renew.setBuilder([this, &s] { return new Renew(s, m_dateChooser); });
    m_screens.checkoutReserve.setBuilder([&s] { return new CheckoutReserve(s); });
    m_screens.checkinReserve.setBuilder([&s] { return new CheckinReserve(s); });
    m_screens.createUser.setBuilder([this, &s] { return new CreateUser(s, m_listEditorRunner); });
}

bool DeskApplication::start()
{
    switch (m_instance.acquire()) {
    case SingleInstance::Outcome::Acquired:
        break;
    case SingleInstance::Outcome::HeldByAnother:
        MessageBox::inform(MessageTexts::alreadyRunning());
        m_ended = true;
        return false;
    case SingleInstance::Outcome::Failed:
        MessageBox::inform(
            MessageTexts::instanceNotChecked().arg(m_instance.lockPath(), m_instance.errorString()),
            MessageBox::Icon::Exclamation);
        m_ended = true;
        return false;
    }

    StationSettings& settings = m_station.settings();
    settings.setStartupDefaults();
    // A file that is there but cannot be read is told before any window; No ends the run
    // without writing anything. A first start, a conversion or the record-date order that
    // could not be written is told too.
    SettingsStore& store = m_station.store();
    if (store.loadSettings() == SettingsStore::LoadOutcome::Unreadable &&
        !SettingsMessages::askStartOnDefaults(store)) {
        m_ended = true;
        return false;
    }
    SettingsMessages::tellSaveFailure(store, store.loadWrite());
    m_station.loadDrives();
    if (m_display) {
        m_display->apply(settings);
    }
    settings.setLibraryList(splitList(settings.text(StationSettings::Key::Libraries), u","_s));
    settings.setProfileList(splitList(settings.text(StationSettings::Key::Profiles), u","_s));

    m_settingEdit = new SettingEdit(m_station.settings(), m_station.drives(), m_listEditorRunner);
    connect(m_settingEdit, &SettingEdit::accepted, this, &DeskApplication::continueStartup);
    connect(m_settingEdit, &SettingEdit::exitWithoutSaving, this,
            [this] { endProgram(Ending::WithoutSaving); });

    if (settings.displayPropertiesOn()) {
        m_settingEdit->show();
        Forms::centreOnScreen(m_settingEdit);
    } else {
        continueStartup();
    }
    return !m_ended;
}

void DeskApplication::continueStartup()
{
    m_settingEdit->hide();
    LogMessages::Questions questions;
    if (LogMessages::prepareWaiting(m_station.log(), m_station.settings().logDrive(), questions) ==
        TransactionLog::Preparation::EndProgram) {
        endProgram(Ending::SavingSettings);
        return;
    }
    BlockedPatron::readAtStartup(m_station);
    m_dateChooser.load();

    // The library chooser's load closes the settings editor for good, without its question.
    m_settingEdit->closeFromCode();
    m_settingEdit->deleteLater();
    m_libChooser = new LibChooser(m_station, m_listEditorRunner);
    connect(m_libChooser, &LibChooser::libraryConfirmed, this, &DeskApplication::showMainMenu);
    connect(m_libChooser, &LibChooser::exitConfirmed, this,
            [this] { endProgram(Ending::SavingSettings); });
    m_libChooser->show();
    Forms::centreOnScreen(m_libChooser);
}

void DeskApplication::showMainMenu()
{
    if (!m_chooser) {
        m_chooser = new Chooser(m_station, m_screens);
        connect(m_chooser, &Chooser::exitConfirmed, this,
                [this] { endProgram(Ending::SavingSettings); });
        Forms::centreOnScreen(m_chooser);
    }
    m_chooser->show();
}

void DeskApplication::endProgram(Ending ending)
{
    if (m_ended) {
        return;
    }
    m_ended = true;
    // Saved while the window the operator left is still shown, so that a failed save is told
    // over it.
    if (ending == Ending::SavingSettings) {
        SettingsMessages::saveAll(m_station.store());
    }
    unloadWindows();
    Q_EMIT ended();
}

QList<QWidget*> DeskApplication::startupWindows() const
{
    QList<QWidget*> windows;
    for (QWidget* window :
         {static_cast<QWidget*>(m_settingEdit.data()), static_cast<QWidget*>(m_libChooser.data()),
          static_cast<QWidget*>(m_chooser.data())}) {
        if (window) {
            windows.append(window);
        }
    }
    return windows;
}

void DeskApplication::unloadWindows()
{
    // The start-up windows are hidden first and deleted last, once the event loop is back: the
    // end may come from inside one of them (its Exit, its close box).
    const QList<QWidget*> startup = startupWindows();
    for (QWidget* window : startup) {
        window->hide();
    }
    m_screens.checkin.unload();
    m_checkinDateChooser.unload();
    m_screens.checkout.unload();
    m_screens.createUser.unload();
    m_dateChooser.unload();
    if (EditList* editor = m_listEditorRunner.window()) {
        editor->hide();
    }
    m_screens.renew.unload();
    m_screens.checkoutReserve.unload();
    m_screens.checkinReserve.unload();
    for (QWidget* window : startup) {
        window->deleteLater();
    }
}
