/*
 * Shows the single kept EditList modally over a code list. Unless the keep check refuses the
 * comma-joined result, the edited entries are written back to the list, the setting text and a
 * caller's drop-down. editCodeList binds this to the station's library or profile list and to the
 * EditCheck. attachButton connects a button to editCodeList.
 */
#include "ListEditorRunner.h"

#include "EditList.h"
#include "core/settings/TextLists.h"
#include "gui/platform/Forms.h"
#include "ui_EditList.h"

#include <QComboBox>
#include <QPushButton>

using namespace Qt::StringLiterals;

ListEditorRunner::ListEditorRunner() = default;
ListEditorRunner::~ListEditorRunner() = default;

void ListEditorRunner::attachButton(QPushButton* button, StationSettings& settings,
                                    StationSettings::Key key, QComboBox* callerList)
{
    // Hidden and disabled, but the click connection below is still made.
    if (!settings.listEditEnabled()) {
        button->hide();
        button->setEnabled(false);
    }
    // Settings are captured by reference and the button is the context, so settings must outlive
    // the button.
    QObject::connect(button, &QPushButton::clicked, button, [this, &settings, key, callerList] {
        editCodeList(settings, key, callerList);
    });
}

void ListEditorRunner::editCodeList(StationSettings& settings, StationSettings::Key key,
                                    QComboBox* callerList)
{
    const bool libraries = key == StationSettings::Key::Libraries;
    QStringList list = libraries ? settings.libraryList() : settings.profileList();
    QString settingText = settings.text(key);
    // With no EditCheck set, every edit is kept.
    runListEditor(list, settingText, callerList, [this, key](const QString& newValue) {
        return !m_editCheck || m_editCheck(key, newValue);
    });
    // When keep refused, list and settingText are unchanged, so these calls store the old values
    // again.
    if (libraries) {
        settings.setLibraryList(list);
    } else {
        settings.setProfileList(list);
    }
    settings.setText(key, settingText);
}

void ListEditorRunner::runListEditor(QStringList& list, QString& settingText, QComboBox* callerList,
                                     const std::function<bool(const QString&)>& keep)
{
    if (!m_window) {
        // Built at first use only; later runs refill the same window.
        m_window = std::make_unique<EditList>();
    }
    m_window->setEntries(list);
    Forms::centreOnScreen(m_window.get());
    m_window->exec();

    const QStringList edited = m_window->entries();
    const QString joined = joinList(edited, u","_s);
    // A refused edit returns before list, drop-down or settingText are touched.
    if (keep && !keep(joined)) {
        return;
    }
    list = edited;

    if (callerList) {
        const int selected = callerList->currentIndex();
        callerList->clear();
        callerList->addItems(list);
        if (selected >= 0) {
            // Example: entry 4 was selected and the list now has 3 entries, so entry 2 is
            // selected.
            callerList->setCurrentIndex(std::min<int>(selected, callerList->count() - 1));
        }
    }
    settingText = joined;
}
