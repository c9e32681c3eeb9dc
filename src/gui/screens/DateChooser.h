#pragma once

#include "DayCountDialog.h"

#include <memory>

namespace Ui {
class DateChooser;
}

class Station;

// The due-date chooser: the special due date as a span from today (1 to 6 days, 5 to 7 weeks,
// 2 to 6 months of 30 days, or a year of 365 days). It is loaded, hidden, at start-up, which
// sets the special date to today + 180 days; its date is the station's SpecialDate, shared by
// the checkout and renew screens.
class DateChooser final : public DayCountDialog {
    Q_OBJECT
public:
    explicit DateChooser(Station& station, QWidget* parent = nullptr);
    ~DateChooser() override;

protected:
    void takeChoice(int days) override;

private:
    // Tells a screen reader each option's date.
    void describeOptions();

    std::unique_ptr<Ui::DateChooser> m_ui;
    QList<QPair<QRadioButton*, int>> m_options;
    Station& m_station;
};
