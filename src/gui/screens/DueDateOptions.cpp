#include "DueDateOptions.h"

#include "DateChooser.h"
#include "OptionGroup.h"
#include "core/platform/Clock.h"
#include "core/platform/DateForms.h"
#include "core/settings/SettingsKeys.h"
#include "core/station/Station.h"
#include "gui/platform/Accessible.h"
#include "gui/platform/Forms.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {
constexpr int kSpecialOption = SettingsLimits::kSpecialDueOption;
constexpr std::array<int, 4> kDaysOf = {7, 14, 21, 30};

// What a screen reader says of an option besides its caption.
QString dueOn(QDate date)
{
    return QCoreApplication::translate("DueDateOptions", "Items scanned now are due on %1.")
        .arg(Accessible::spokenDate(date));
}
} // namespace

DueDateOptions::DueDateOptions(Station& station, WindowSlot<DateChooser>& chooser,
                               Controls controls, int rememberedOption,
                               std::function<void(int)> remember, std::function<void()> focusEntry)
    : QObject(controls.special)
    , m_station(station)
    , m_chooser(chooser)
    , m_controls(controls)
    , m_remember(std::move(remember))
    , m_focusEntry(std::move(focusEntry))
{
    for (std::size_t i = 0; i < m_controls.dateDue.size(); ++i) {
        m_designCaptions.at(i) = m_controls.dateDue.at(i)->text();
    }
    // The form's "Special (   /   /   )" up to its "(", in whichever language it is shown.
    const QString special = m_controls.special->text();
    m_specialCaption = special.left(special.indexOf(u'(') + 1);
    countFrom(m_station.clock().today());
    showSpecialDate();

    // A selection (by a click, the arrow keys or the load) is remembered and hands the focus
    // to the scan box; so does a click on the option already selected, which changes nothing
    // and so is no toggle. The arrow keys move the focus onto the new option after it is
    // selected: the focus goes to the scan box again once they are done.
    QList<QRadioButton*> options;
    for (std::size_t i = 0; i < m_controls.dateDue.size(); ++i) {
        const int option = static_cast<int>(i) + 1;
        options.append(m_controls.dateDue.at(i));
        connect(m_controls.dateDue.at(i), &QRadioButton::toggled, this, [this, option](bool on) {
            if (on) {
                chosen(option);
            }
        });
        connect(m_controls.dateDue.at(i), &QRadioButton::clicked, this,
                [this, option] { chosen(option); });
    }
    options.append(m_controls.special);
    connect(m_controls.special, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            chosen(kSpecialOption);
        }
    });
    connect(m_controls.special, &QRadioButton::clicked, this, [this] { chosen(kSpecialOption); });
    connect(m_controls.change, &QPushButton::clicked, this, &DueDateOptions::changeSpecialDate);
    OptionGroup::keepTabStopOnSelected(options);
    OptionGroup::afterArrowChoice(options, m_focusEntry);

    // Selecting the remembered option works as a click on it would.
    const int option = rememberedOption;
    QRadioButton* toSelect =
        option == kSpecialOption ? m_controls.special : m_controls.dateDue.at(option - 1);
    if (toSelect->isChecked()) {
        chosen(option);
    } else {
        toSelect->setChecked(true);
    }
}

void DueDateOptions::countFrom(QDate today)
{
    m_countedFrom = today;
    for (std::size_t i = 0; i < m_controls.dateDue.size(); ++i) {
        m_dueDates.at(i) = today.addDays(kDaysOf.at(i));
        QRadioButton* option = m_controls.dateDue.at(i);
        option->setText(m_designCaptions.at(i) + DateForms::shortDate(m_dueDates.at(i)) + u')');
        Forms::fitText(option);
        Accessible::describe(option, dueOn(m_dueDates.at(i)));
    }
}

void DueDateOptions::followToday()
{
    const QDate today = m_station.clock().today();
    if (today != m_countedFrom) {
        countFrom(today);
    }
}

void DueDateOptions::chosen(int option)
{
    m_remember(option);
    m_focusEntry();
}

void DueDateOptions::showSpecialDate()
{
    // The chooser sets the special date when it loads; it is loaded at start-up, and loaded
    // here should a screen come first, so that the caption never goes without a date.
    if (!m_station.specialDate().isValid()) {
        m_chooser.load();
    }
    m_specialDate = m_station.specialDate();
    m_controls.special->setText(m_specialCaption + DateForms::shortDate(m_specialDate) + u')');
    Forms::fitText(m_controls.special);
    Accessible::describe(m_controls.special, dueOn(m_specialDate));
}

void DueDateOptions::changeSpecialDate()
{
    m_chooser.load()->exec();
    showSpecialDate();
    m_focusEntry();
}

QDate DueDateOptions::dueDate()
{
    followToday();
    for (std::size_t i = 0; i < m_controls.dateDue.size(); ++i) {
        if (m_controls.dateDue.at(i)->isChecked()) {
            return m_dueDates.at(i);
        }
    }
    return m_specialDate;
}
