#pragma once

#include "gui/platform/WindowSlot.h"

#include <QDate>
#include <QObject>
#include <QString>

#include <array>
#include <functional>

class DateChooser;
class QPushButton;
class QRadioButton;
class Station;

// The due-date options of the checkout and renew screens: one week, two weeks, three weeks,
// one month (counted from today) and the special date from the due-date chooser. The selected
// option is remembered in a setting ("1" to "4", "5" for the special date); the due date of a
// scan is always the date in the selected caption. Once the calendar day has changed, the four
// dates counted from today are counted again (captions and the dates written); the special date
// is a date the operator confirmed and keeps its date.
class DueDateOptions final : public QObject {
public:
    struct Controls {
        std::array<QRadioButton*, 4> dateDue; // DateDue(1) to DateDue(4)
        QRadioButton* special;                // DateSpecial
        QPushButton* change;                  // ChangeSpecialDate

        // The controls of that name on a screen's form (the checkout and renew forms both
        // carry them).
        template <typename Form>
        static Controls of(const Form& form)
        {
            return {{form.DateDue_1, form.DateDue_2, form.DateDue_3, form.DateDue_4},
                    form.DateSpecial,
                    form.ChangeSpecialDate};
        }
    };

    // rememberedOption: the option CheckoutDate or RenewDate names, selected at once; remember
    // stores every option chosen from then on. focusEntry runs after every choice and every
    // click on an option, the selected one included.
    DueDateOptions(Station& station, WindowSlot<DateChooser>& chooser, Controls controls,
                   int rememberedOption, std::function<void(int)> remember,
                   std::function<void()> focusEntry);

    // The due date of the selected option (the date in its caption), the captions first
    // brought up to the current day.
    QDate dueDate();

    // Counts the dates from today again when the calendar day has changed since they were.
    void followToday();

private:
    void chosen(int option);
    void changeSpecialDate();
    void showSpecialDate();
    void countFrom(QDate today);

    Station& m_station;
    WindowSlot<DateChooser>& m_chooser;
    Controls m_controls;
    std::function<void(int)> m_remember;
    std::function<void()> m_focusEntry;
    // The captions as the form gives them ("One Week ("), before a date is added.
    std::array<QString, 4> m_designCaptions;
    // The special option's caption before its date ("Special (").
    QString m_specialCaption;
    // The day the four dates were counted from, and the dates.
    QDate m_countedFrom;
    std::array<QDate, 4> m_dueDates;
    // The date in the special caption.
    QDate m_specialDate;
};
