#pragma once

#include <QDialog>
#include <QList>
#include <QPair>
#include <QPointer>

#include <functional>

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

// Keeps a dialog for the whole run: built on first use (or on purpose, hidden), shown modally,
// rebuilt after its close box destroyed it, destroyed at the end of the program.
template <typename Dialog>
class DialogSlot {
public:
    using Builder = std::function<Dialog*()>;
    explicit DialogSlot(Builder build)
        : m_build(std::move(build))
    {
    }
    ~DialogSlot() { unload(); }

    Dialog* load()
    {
        if (!m_window) {
            m_window = m_build();
        }
        return m_window;
    }
    void exec() { load()->exec(); }
    Dialog* window() const { return m_window; }
    void unload() { delete m_window.data(); }

private:
    Builder m_build;
    QPointer<Dialog> m_window;
};
