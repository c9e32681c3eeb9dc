#include "OptionGroup.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QRadioButton>

namespace {

// The options of a group as the filters below hold them: a window being destroyed takes the
// focus from an option whose own destruction has begun (it is no radio button any more, only a
// widget); that one and any option already gone are left alone. Hence the checked cast from a
// plain object.
class Options {
public:
    explicit Options(const QList<QRadioButton*>& options)
    {
        for (QRadioButton* option : options) {
            m_options.append(option);
        }
    }

    template <typename Act>
    void forEach(Act act) const
    {
        for (const QPointer<QObject>& object : m_options) {
            if (auto* option = qobject_cast<QRadioButton*>(object.data())) {
                act(option);
            }
        }
    }

    QRadioButton* selected() const
    {
        QRadioButton* found = nullptr;
        forEach([&found](QRadioButton* option) {
            if (option->isChecked()) {
                found = option;
            }
        });
        return found;
    }

private:
    QList<QPointer<QObject>> m_options;
};

class TabStopKeeper final : public QObject {
public:
    explicit TabStopKeeper(const QList<QRadioButton*>& options)
        : QObject(options.constFirst())
        , m_options(options)
    {
        for (QRadioButton* option : options) {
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
        m_options.forEach([](QRadioButton* option) {
            option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
        });
    }

    Options m_options;
};

class ArrowChoiceFollower final : public QObject {
public:
    ArrowChoiceFollower(const QList<QRadioButton*>& options, std::function<void()> afterChoice)
        : QObject(options.constFirst())
        , m_options(options)
        , m_afterChoice(std::move(afterChoice))
    {
        for (QRadioButton* option : options) {
            option->installEventFilter(this);
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_handling || event->type() != QEvent::KeyPress) {
            return QObject::eventFilter(watched, event);
        }
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
            break;
        default:
            return QObject::eventFilter(watched, event);
        }
        // The option handles the key here and now (selection, then focus), so that what
        // follows the choice runs after the toolkit's own focus move. The key's acceptance
        // still decides whether it goes on to the option's parents.
        QRadioButton* before = m_options.selected();
        m_handling = true;
        const QPointer<QObject> guard(watched);
        watched->event(event);
        m_handling = false;
        if (guard && m_options.selected() != before) {
            m_afterChoice();
        }
        return true;
    }

private:
    Options m_options;
    std::function<void()> m_afterChoice;
    bool m_handling = false;
};

} // namespace

namespace OptionGroup {

void keepTabStopOnSelected(const QList<QRadioButton*>& options)
{
    if (!options.isEmpty()) {
        new TabStopKeeper(options);
    }
}

void afterArrowChoice(const QList<QRadioButton*>& options, std::function<void()> afterChoice)
{
    if (!options.isEmpty()) {
        new ArrowChoiceFollower(options, std::move(afterChoice));
    }
}

} // namespace OptionGroup
