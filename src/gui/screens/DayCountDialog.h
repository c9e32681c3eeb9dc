#pragma once

#include <QDialog>
#include <QList>
#include <QPair>

class QAbstractButton;
class QRadioButton;

// A small modal dialog of option buttons, each standing for a number of days, and an Ok
// button. Ok takes the selected option and hides the dialog; the close box takes it too and
// then destroys the dialog. There is no way to leave without taking a choice: Esc does nothing.
// The due-date chooser and the check-in date chooser are both built on it.
class DayCountDialog : public QDialog {
    Q_OBJECT
public:
    explicit DayCountDialog(QWidget* parent = nullptr);

    // The days of the first selected option, in the order the options were given.
    int selectedDays() const;

protected:
    // The options in search order, and the button that confirms.
    void setOptions(const QList<QPair<QRadioButton*, int>>& options, QAbstractButton* ok);
    // What Ok does with the selected option's days, before the dialog hides.
    virtual void takeChoice(int days) = 0;

    void closeEvent(QCloseEvent* event) override;
    void reject() override {}

private:
    void ok();

    QList<QPair<QRadioButton*, int>> m_options;
};
