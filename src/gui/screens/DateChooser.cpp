/*
 * Sets the station's special due date from a chosen span of days: each option pairs a radio button
 * with its day count, DayCountDialog reads the checked one, and takeChoice writes today plus that
 * count to the station. Building the dialog sets the date to today plus 180 days.
 */
#include "DateChooser.h"

#include "core/platform/Clock.h"
#include "core/station/Station.h"
#include "gui/platform/Accessible.h"
#include "gui/platform/DayWatch.h"
#include "ui_DateChooser.h"

DateChooser::DateChooser(Station& station, QWidget* parent)
    : DayCountDialog(parent)
    , m_ui(std::make_unique<Ui::DateChooser>())
    , m_station(station)
{
    m_ui->setupUi(this);
    m_options = {{m_ui->Day_1, 1},     {m_ui->Day_2, 2},     {m_ui->Day_3, 3},
                 {m_ui->Day_4, 4},     {m_ui->Day_5, 5},     {m_ui->Day_6, 6},
                 {m_ui->Week_5, 35},   {m_ui->Week_6, 42},   {m_ui->Week_7, 49},
                 {m_ui->Month_2, 60},  {m_ui->Month_3, 90},  {m_ui->Month_4, 120},
                 {m_ui->Month_5, 150}, {m_ui->Month_6, 180}, {m_ui->Year, 365}};
    setOptions(m_options, m_ui->Ok);
    // Every construction resets the special date to 180 days on, whatever was set before.
    m_station.setSpecialDate(m_station.clock().today().addDays(180));
    describeOptions();
    // The descriptions are redone through this watcher's callback, so the spoken dates keep
    // counting from the current day.
    new DayWatch(this, [this] { describeOptions(); });
}

void DateChooser::describeOptions()
{
    // Each option's date, counted from the day it is shown on.
    const QDate today = m_station.clock().today();
    for (const auto& [option, days] : m_options) {
        Accessible::describe(option, tr("The special due date becomes %1.")
                                         .arg(Accessible::spokenDate(today.addDays(days))));
    }
}

DateChooser::~DateChooser() = default;

void DateChooser::takeChoice(int days)
{
    m_station.setSpecialDate(m_station.clock().today().addDays(days));
}
