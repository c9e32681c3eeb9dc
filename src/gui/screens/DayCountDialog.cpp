/*
 * Base for modal dialogs that turn a checked option into a day count: a subclass calls setOptions
 * once, then Ok or the close box passes the selected days to takeChoice.
 */
#include "DayCountDialog.h"

#include "OptionGroup.h"
#include "gui/platform/Forms.h"

#include <QCloseEvent>
#include <QRadioButton>

DayCountDialog::DayCountDialog(QWidget* parent)
    : QDialog(parent)
{
    setModal(true);
}

void DayCountDialog::setOptions(const QList<QPair<QRadioButton*, int>>& options,
                                QAbstractButton* ok)
{
    m_options = options;
    QList<QRadioButton*> buttons;
    for (const auto& [option, days] : options) {
        buttons.append(option);
    }
    OptionGroup::keepTabStopOnSelected(buttons);
    Forms::prepare(this, Forms::Frame::FixedSingle);
    Forms::centreOnScreen(this);
    connect(ok, &QAbstractButton::clicked, this, &DayCountDialog::ok);
}

int DayCountDialog::selectedDays() const
{
    for (const auto& [option, days] : m_options) {
        if (option->isChecked()) {
            return days;
        }
    }
    // With no option checked, 0 days reach takeChoice.
    return 0;
}

void DayCountDialog::ok()
{
    takeChoice(selectedDays());
    accept();
}

void DayCountDialog::closeEvent(QCloseEvent* event)
{
    // A close while the dialog is hidden takes no choice and does not mark it for deletion.
    if (isVisible()) {
        takeChoice(selectedDays());
        setAttribute(Qt::WA_DeleteOnClose);
        done(QDialog::Accepted);
    }
    event->accept();
}
