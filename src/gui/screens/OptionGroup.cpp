#include "OptionGroup.h"

#include <QEvent>
#include <QPointer>
#include <QRadioButton>

namespace {

class TabStopKeeper final : public QObject {
public:
    TabStopKeeper(const QList<QRadioButton*>& options)
        : QObject(options.constFirst())
    {
        for (QRadioButton* option : options) {
            m_options.append(option);
            connect(option, &QRadioButton::toggled, this, &TabStopKeeper::apply);
            option->installEventFilter(this);
        }
        apply();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut) {
            apply();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void apply()
    {
        for (const QPointer<QObject>& object : std::as_const(m_options)) {
            // A window being destroyed takes the focus from an option whose own destruction has
            // begun (it is no radio button any more, only a widget); that one and any option
            // already gone are left alone. Hence the checked cast from a plain object.
            if (auto* option = qobject_cast<QRadioButton*>(object.data())) {
                option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
            }
        }
    }

    QList<QPointer<QObject>> m_options;
};

} // namespace

namespace OptionGroup {

void keepTabStopOnSelected(const QList<QRadioButton*>& options)
{
    if (!options.isEmpty()) {
        new TabStopKeeper(options);
    }
}

} // namespace OptionGroup
