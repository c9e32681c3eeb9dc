#pragma once

#include "DayCountDialog.h"

#include <QDate>

#include <memory>

namespace Ui {
class CheckinDateChooser;
}

class Clock;

// The check-in date chooser: back-dates check-ins by up to 30 days. Each option's caption shows
// its date, counted from the day the window was loaded; Ok counts from the current day.
class CheckinDateChooser final : public DayCountDialog {
    Q_OBJECT
public:
    // chosenDate receives the chosen date (it outlives the window, which its close box
    // destroys).
    CheckinDateChooser(const Clock& clock, QDate& chosenDate, QWidget* parent = nullptr);
    ~CheckinDateChooser() override;

    Ui::CheckinDateChooser* ui() const { return m_ui.get(); }

protected:
    void takeChoice(int days) override;

private:
    std::unique_ptr<Ui::CheckinDateChooser> m_ui;
    const Clock& m_clock;
    QDate& m_cSpecialDate;
};
