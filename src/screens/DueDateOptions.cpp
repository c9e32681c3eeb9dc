/*
 * Drives the five due-date options of a screen. The four fixed options get captions dated 7, 14,
 * 21 or 30 days ahead, and the special option shows the station's SpecialDate. Every option that
 * turns on stores its number, 1 to 5, in the remembered setting and then runs focusEntry.
 * Construction selects the remembered option, and dueDate() reads the due date back out of the
 * checked option's caption.
 */
#include "DueDateOptions.h"

#include "DateChooser.h"
#include "app/Station.h"
#include "platform/Clock.h"
#include "platform/DateForms.h"
#include "platform/Forms.h"
#include "settings/TextLists.h"

#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {
// The setting value that stands for the special date, one past the four fixed options.
constexpr int kSpecialOption = 5;
// kDaysOf[i] is the number of days ahead for dateDue[i], whose setting value is i + 1.
constexpr std::array<int, 4> kDaysOf = {7, 14, 21, 30};
} // namespace

DueDateOptions::DueDateOptions(Station& station, DialogSlot<DateChooser>& chooser,
                               Controls controls, QString& remembered,
                               std::function<void()> focusEntry)
    : QObject(controls.special)
    , m_station(station)
    , m_chooser(chooser)
    , m_controls(controls)
    , m_remembered(remembered)
    , m_focusEntry(std::move(focusEntry))
{
    const QDate today = m_station.clock().today();
    for (std::size_t i = 0; i < m_controls.dateDue.size(); ++i) {
        QRadioButton* option = m_controls.dateDue.at(i);
        // The date and a closing ")" are added to the caption loaded from the form. dueDate()
        // later takes the text between the first "(" and the last character.
        option->setText(option->text() + DateForms::shortDate(today.addDays(kDaysOf.at(i))) +
                        u')');
        Forms::fitText(option);
        // toggled fires both when an option turns off and when it turns on; only turning on
        // records a choice.
        connect(option, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) {
                chosen(static_cast<int>(i) + 1);
            }
        });
    }
    showSpecialDate();
    connect(m_controls.special, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            chosen(kSpecialOption);
        }
    });
    connect(m_controls.change, &QPushButton::clicked, this, &DueDateOptions::changeSpecialDate);

    // Selecting the remembered option works as a click on it would.
    const int option = std::clamp(LeadingWholeNumber(m_remembered), 1, kSpecialOption);
    QRadioButton* toSelect =
        option == kSpecialOption ? m_controls.special : m_controls.dateDue.at(option - 1);
    // setChecked on an option that is already checked emits no toggled signal, so chosen() is
    // called directly to store the setting and move the focus all the same.
    if (toSelect->isChecked()) {
        chosen(option);
    } else {
        toSelect->setChecked(true);
    }
}

void DueDateOptions::chosen(int option)
{
    m_remembered = QString::number(option);
    m_focusEntry();
}

void DueDateOptions::showSpecialDate()
{
    // Keeping only the first nine characters drops the previous date, so repeated calls replace
    // the date rather than add another one.
    m_controls.special->setText(m_controls.special->text().left(9) +
                                DateForms::shortDate(m_station.SpecialDate) + u')');
    Forms::fitText(m_controls.special);
}

void DueDateOptions::changeSpecialDate()
{
    // The chooser runs modally and may change the station's SpecialDate, so the caption is rebuilt
    // from that date afterwards.
    m_chooser.exec();
    showSpecialDate();
    m_focusEntry();
}

QRadioButton* DueDateOptions::selected() const
{
    for (QRadioButton* option : m_controls.dateDue) {
        if (option->isChecked()) {
            return option;
        }
    }
    // When none of the four fixed options is checked, the special option counts as the selected
    // one.
    return m_controls.special;
}

QString DueDateOptions::dueDate() const
{
    const QString caption = selected()->text();
    const qsizetype open = caption.indexOf(u'(');
    // For example, the caption "A (1/2)" has size 7 and its "(" at 2, which gives mid(3, 3),
    // "1/2". With no "(" at all, the whole caption minus its last character is returned.
    return caption.mid(open + 1, caption.size() - open - 2);
}
