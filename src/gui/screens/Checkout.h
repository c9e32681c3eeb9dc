#pragma once

#include "ItemScanner.h"
#include "ScreenWindow.h"
#include "gui/platform/WindowSlot.h"

#include <memory>

namespace Ui {
class Checkout;
}

class DateChooser;
class DueDateOptions;
class PatronStep;
class ScanList;
class Station;

// The checkout screen: a patron barcode, then any number of items, each written to the log as
// a checkout with the due date of the selected option; a checkout receipt per patron when
// receipts are on. Next Patron closes one patron's receipt; Done also returns to the main menu.
class Checkout final : public ScreenWindow {
    Q_OBJECT
public:
    Checkout(Station& station, WindowSlot<DateChooser>& dateChooser, QWidget* parent = nullptr);
    ~Checkout() override;

protected:
    void done() override;
    void followToday() override;
    QWidget* openingFocus() const override;

private:
    void acceptPatron();
    void nextPatron();
    // Steps of Next Patron and Done: the reset, the list cleared; the item count.
    int resetForNextPatron();

    std::unique_ptr<Ui::Checkout> m_ui;
    // Whether the main menu's box for this screen's receipts is ticked.
    bool printsReceipts() const;
    std::unique_ptr<PatronStep> m_patron;
    ScanList* m_items = nullptr;
    DueDateOptions* m_dueDates = nullptr;
    std::unique_ptr<ItemScanner> m_scanner;
};
