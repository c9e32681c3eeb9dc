/*
 * Makes the Tab key reach only the checked radio button of a group, while the other buttons can
 * still be focused by a click. The keeper sets the focus policies at once, and again whenever any
 * option toggles or loses focus.
 */
#include "OptionGroup.h"

#include <QEvent>
#include <QRadioButton>

namespace {

class TabStopKeeper final : public QObject {
public:
    // Parented to the first option, so the keeper is destroyed together with that button.
    TabStopKeeper(const QList<QRadioButton*>& options)
        : QObject(options.constFirst())
        , m_options(options)
    {
        for (QRadioButton* option : m_options) {
            connect(option, &QRadioButton::toggled, this, &TabStopKeeper::apply);
            option->installEventFilter(this);
        }
        apply();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Policies are set again whenever any option loses focus; the event itself still passes on
        // to the button.
        if (event->type() == QEvent::FocusOut) {
            apply();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void apply()
    {
        for (QRadioButton* option : m_options) {
            option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
        }
    }

    QList<QRadioButton*> m_options;
};

} // namespace

namespace OptionGroup {

void keepTabStopOnSelected(const QList<QRadioButton*>& options)
{
    if (!options.isEmpty()) {
        // No pointer is kept; the keeper's parent, the first option, owns it. An empty list would
        // leave the keeper without a parent, so nothing is made.
        new TabStopKeeper(options);
    }
}

} // namespace OptionGroup
