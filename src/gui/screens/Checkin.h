#pragma once

#include "ItemScanner.h"
#include "ScreenWindow.h"
#include "gui/platform/WindowSlot.h"

#include <QDate>

#include <memory>

namespace Ui {
class Checkin;
}

class CheckinDateChooser;
class ScanList;
class Station;

// The check-in screen: item barcodes, each written to the log as a check-in with the date shown
// in CheckinDate (today, or back-dated with Change); a check-in receipt, opened at the first
// item and closed with the footer when the operator leaves. Today's date follows the calendar
// day; a back-dated date keeps the date it was picked as until Done.
class Checkin final : public ScreenWindow {
    Q_OBJECT
public:
    // chosenDate: where the check-in date chooser leaves its date.
    Checkin(Station& station, WindowSlot<CheckinDateChooser>& dateChooser, const QDate& chosenDate,
            QWidget* parent = nullptr);
    ~Checkin() override;

protected:
    void done() override;
    void followToday() override;
    QWidget* openingFocus() const override;

private:
    void showToday();
    void showDate(QDate date);
    void changeDate();

    std::unique_ptr<Ui::Checkin> m_ui;
    // Whether the main menu's box for this screen's receipts is ticked.
    bool printsReceipts() const;
    WindowSlot<CheckinDateChooser>& m_dateChooser;
    const QDate& m_chosenDate;
    // The check-in date shown in CheckinDate, and whether the operator picked it with Change
    // (else it is today's, and moves on with the calendar day).
    QDate m_date;
    bool m_picked = false;
    ScanList* m_items = nullptr;
    std::unique_ptr<ItemScanner> m_scanner;
};
