#include "CheckinDateChooser.h"

#include "core/platform/Clock.h"
#include "core/platform/DateForms.h"
#include "gui/platform/Accessible.h"
#include "gui/platform/DayWatch.h"
#include "gui/platform/Forms.h"
#include "ui_CheckinDateChooser.h"

#include <QRadioButton>

using namespace Qt::StringLiterals;

CheckinDateChooser::CheckinDateChooser(const Clock& clock, QDate& chosenDate, QWidget* parent)
    : DayCountDialog(parent)
    , m_ui(std::make_unique<Ui::CheckinDateChooser>())
    , m_clock(clock)
    , m_cSpecialDate(chosenDate)
{
    m_ui->setupUi(this);
    m_options = {
        {m_ui->Day_0, 0},   {m_ui->Day_1, 1},   {m_ui->Day_2, 2},  {m_ui->Day_3, 3},
        {m_ui->Day_4, 4},   {m_ui->Day_5, 5},   {m_ui->Day_6, 6},  {m_ui->Week_1, 7},
        {m_ui->Week_2, 14}, {m_ui->Week_3, 21}, {m_ui->Month, 30},
    };
    for (const auto& [option, days] : m_options) {
        m_designCaptions.append(option->text());
    }
    setOptions(m_options, m_ui->Ok);
    countFrom(m_clock.today());
    new DayWatch(this, [this] { followToday(); });
}

CheckinDateChooser::~CheckinDateChooser() = default;

void CheckinDateChooser::countFrom(QDate today)
{
    m_countedFrom = today;
    for (qsizetype i = 0; i < m_options.size(); ++i) {
        const auto& [option, days] = m_options.at(i);
        const QDate date = today.addDays(-days);
        option->setText(m_designCaptions.at(i) + u" ("_s + DateForms::shortDate(date) + u')');
        Forms::fitText(option);
        Accessible::describe(
            option,
            tr("Items scanned now are checked in as of %1.").arg(Accessible::spokenDate(date)));
    }
}

void CheckinDateChooser::followToday()
{
    // Shown again on another day, or open across midnight: the captions count from the new
    // day.
    const QDate today = m_clock.today();
    if (today != m_countedFrom) {
        countFrom(today);
    }
}

void CheckinDateChooser::takeChoice(int days)
{
    // The date the selected caption shows, also when the day changed while the window was
    // open: the operator picked what was shown.
    m_cSpecialDate = m_countedFrom.addDays(-days);
}
