#pragma once

#include "DayCountDialog.h"

#include <QDate>
#include <QStringList>

#include <memory>

namespace Ui {
class CheckinDateChooser;
}

class Clock;

// The check-in date chooser: back-dates check-ins by up to 30 days. Each option's caption shows
// its date, counted from today: a showing on a new calendar day, or midnight passing while the
// chooser is open, counts them again. Ok takes the date the selected caption shows.
class CheckinDateChooser final : public DayCountDialog {
    Q_OBJECT
public:
    // chosenDate receives the chosen date (it outlives the window, which its close box
    // destroys).
    CheckinDateChooser(const Clock& clock, QDate& chosenDate, QWidget* parent = nullptr);
    ~CheckinDateChooser() override;

protected:
    void takeChoice(int days) override;

private:
    void countFrom(QDate today);
    void followToday();

    std::unique_ptr<Ui::CheckinDateChooser> m_ui;
    const Clock& m_clock;
    QDate& m_cSpecialDate;
    QList<QPair<QRadioButton*, int>> m_options;
    QStringList m_designCaptions;
    // The day the captions were counted from.
    QDate m_countedFrom;
};
