#pragma once

#include "core/settings/StationSettings.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class EditList;
class QComboBox;
class QPushButton;
class QWidget;

// Runs the list editor window (EditList) on one of the station's code lists: fills it, shows
// it modally and takes the edited list back. The window is built at the first use and kept,
// hidden, for the rest of the run.
class ListEditorRunner {
public:
    ListEditorRunner();
    ~ListEditorRunner();

    // Shows the list editor modally with the list's entries. Afterwards the list holds the
    // edited entries in sorted order and settingText their comma-joined form. A caller's
    // drop-down list is refilled with the new entries, its selection kept (or lowered to the
    // last entry when the list became shorter). When keep says no to the joined form of the
    // edited entries, the edit is dropped and everything stays as it was.
    void runListEditor(QStringList& list, QString& settingText, QComboBox* callerList = nullptr,
                       const std::function<bool(const QString&)>& keep = {});

    // Asked before an edited code list replaces the station's (key Libraries or Profiles), with
    // its joined form: false drops the edit.
    using EditCheck = std::function<bool(StationSettings::Key key, const QString& newValue)>;
    void setEditCheck(EditCheck check) { m_editCheck = std::move(check); }

    // Runs the editor on the station's library policies (key Libraries) or user profiles (key
    // Profiles): the edited entries replace the list, and the key's text becomes their joined
    // form.
    void editCodeList(StationSettings& settings, StationSettings::Key key,
                      QComboBox* callerList = nullptr);

    // Connects a window's list-editing button (the library chooser's, the add-patron screen's)
    // to this editor for one code list and its drop-down; hides and disables the button when
    // the station's list editing is off.
    void attachButton(QPushButton* button, StationSettings& settings, StationSettings::Key key,
                      QComboBox* callerList);

    // The window, once it has been used.
    EditList* window() const { return m_window.get(); }

private:
    std::unique_ptr<EditList> m_window;
    EditCheck m_editCheck;
};
