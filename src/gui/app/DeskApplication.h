#pragma once

#include "Screens.h"
#include "gui/platform/WindowSlot.h"
#include "gui/settings/ListEditorRunner.h"

#include <QDate>
#include <QObject>
#include <QPointer>

class CheckinDateChooser;
class Chooser;
class DateChooser;
class DeskDisplay;
class LibChooser;
class SettingEdit;
class SingleInstance;
class Station;

// One run of the program at a station: the start-up sequence, the windows that live for the
// whole run, and the ways the program ends.
class DeskApplication final : public QObject {
    Q_OBJECT
public:
    // display, when given, takes the language and palette of the station's settings once they
    // are read, before the first window is built.
    DeskApplication(Station& station, SingleInstance& instance, DeskDisplay* display = nullptr);
    ~DeskApplication() override;

    // Runs the start-up sequence: refuses a second copy, loads the settings, fills the settings
    // editor, and either shows it or goes straight on to the log and the library chooser. False
    // when the program has already ended.
    bool start();
    bool hasEnded() const { return m_ended; }

    SettingEdit* settingEdit() const;
    LibChooser* libChooser() const;
    Chooser* chooser() const;
    ListEditorRunner& listEditorRunner() { return m_listEditorRunner; }
    WindowSlot<DateChooser>& dateChooser() { return m_dateChooser; }
    WindowSlot<CheckinDateChooser>& checkinDateChooser() { return m_checkinDateChooser; }
    Screens& screens() { return m_screens; }

Q_SIGNALS:
    // The program has ended: its windows are gone and its settings saved where the way of
    // ending asks for it. main() leaves the event loop on this.
    void ended();

private:
    // Hides the editor, prepares the log, loads the due-date chooser, shows the library chooser.
    void continueStartup();
    void showMainMenu();

    // How a run ends: the operator's exits from the library chooser and the main menu, and the
    // end the log preparation asks for, save every setting first; leaving the settings editor
    // by its close box saves nothing.
    enum class Ending { SavingSettings, WithoutSaving };
    // The one place where the program ends: saves or not, hides its windows and unloads them.
    void endProgram(Ending ending);
    // Destroys every window of the run, hidden, so that none runs its own leaving steps: the
    // screens, the date choosers and the list editor at once, the start-up windows (settings
    // editor, library chooser, main menu) once the event loop is back.
    void unloadWindows();
    // The settings editor, the library chooser and the main menu, those that are there.
    QList<QWidget*> startupWindows() const;
    void buildScreens();

    Station& m_station;
    SingleInstance& m_instance;
    DeskDisplay* m_display;
    ListEditorRunner m_listEditorRunner;
    // Where the check-in date chooser leaves its date.
    QDate m_cSpecialDate;
    WindowSlot<DateChooser> m_dateChooser;
    WindowSlot<CheckinDateChooser> m_checkinDateChooser;
    Screens m_screens;
    QPointer<SettingEdit> m_settingEdit;
    QPointer<LibChooser> m_libChooser;
    QPointer<Chooser> m_chooser;
    bool m_ended = false;
};
