/*
 * Shows the list in a modal editor window that is created once and reused, then writes the edited
 * list back to the caller's list, combo box and comma-joined setting text.
 */
#include "ListEditor.h"

#include "EditList.h"
#include "TextLists.h"
#include "platform/Forms.h"
#include "ui_EditList.h"

#include <QComboBox>

using namespace Qt::StringLiterals;

ListEditor::ListEditor() = default;
ListEditor::~ListEditor() = default;

void ListEditor::RunListEditor(QStringList& list, QString& settingText, QComboBox* callerList)
{
    if (!m_window) {
        m_window = std::make_unique<EditList>();
    }
    m_window->setEntries(list);
    Forms::centreOnScreen(m_window.get());
    m_window->exec();

    list = m_window->entries();

    if (callerList) {
        const int selected = callerList->currentIndex();
        callerList->clear();
        callerList->addItems(list);
        if (selected >= 0) {
            // The old selection index is kept, clamped to the last entry when the list shrank; an
            // emptied list gives -1, which clears the selection.
            callerList->setCurrentIndex(std::min<int>(selected, callerList->count() - 1));
        }
    }
    settingText = JoinList(list, u","_s);
}
