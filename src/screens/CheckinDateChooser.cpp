/*
 * Fills each option caption of the check-in date chooser with the date that option stands for. It
 * hands the options and the Ok button to DayCountDialog, which calls takeChoice() with the chosen
 * day count. takeChoice() writes the resulting date into the caller's QDate.
 */
#include "CheckinDateChooser.h"

#include "platform/Clock.h"
#include "platform/DateForms.h"
#include "platform/Forms.h"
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
    // Pairs each option with the number of days it goes back; the month option counts as 30 days.
    const QList<QPair<QRadioButton*, int>> options = {
        {m_ui->Day_0, 0},   {m_ui->Day_1, 1},   {m_ui->Day_2, 2},   {m_ui->Day_3, 3},
        {m_ui->Day_4, 4},   {m_ui->Day_5, 5},   {m_ui->Day_6, 6},   {m_ui->Week_1, 7},
        {m_ui->Week_2, 14}, {m_ui->Week_3, 21}, {m_ui->Month, 30},
    };
    setOptions(options, m_ui->Ok);
    const QDate today = m_clock.today();
    for (const auto& [option, days] : options) {
        // The caption dates are worked out only once, from today at construction. For example,
        // Week_2 shows today minus 14 days.
        option->setText(option->text() + u" ("_s + DateForms::shortDate(today.addDays(-days)) +
                         u')');
        Forms::fitText(option);
    }
}

CheckinDateChooser::~CheckinDateChooser() = default;

void CheckinDateChooser::takeChoice(int days)
{
    // The date is counted again from today at the moment of choosing, so it can differ from the
    // caption if the window stays open past midnight. The result is written through the reference,
    // which must outlive this window.
    m_cSpecialDate = m_clock.today().addDays(-days);
}
