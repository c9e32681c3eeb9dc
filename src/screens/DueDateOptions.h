#pragma once

#include "DayCountDialog.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>

class DateChooser;
class QPushButton;
class QRadioButton;
class Station;

// The due-date options of the checkout and renew screens: one week, two weeks, three weeks,
// one month (captions dated from the day the screen was loaded) and the special date from the
// due-date chooser. The selected option is remembered in a setting ("1" to "4", "5" for the
// special date); the due date of a scan is always the date in the selected caption.
class DueDateOptions final : public QObject {
public:
    struct Controls {
        std::array<QRadioButton*, 4> dateDue; // DateDue(1) to DateDue(4)
        QRadioButton* special;                // DateSpecial
        QPushButton* change;                  // ChangeSpecialDate
    };

    // remembered: CheckoutDate or RenewDate. focusEntry runs after every choice.
    DueDateOptions(Station& station, DialogSlot<DateChooser>& chooser, Controls controls,
                   QString& remembered, std::function<void()> focusEntry);

    // The due-date text of the selected option: its caption after the first "(", without the
    // closing ")".
    QString dueDate() const;

private:
    void chosen(int option);
    void changeSpecialDate();
    void showSpecialDate();
    QRadioButton* selected() const;

    Station& m_station;
    DialogSlot<DateChooser>& m_chooser;
    Controls m_controls;
    QString& m_remembered;
    std::function<void()> m_focusEntry;
};
