#pragma once

#include "ItemScanner.h"
#include "ScreenWindow.h"
#include "gui/platform/WindowSlot.h"

#include <memory>

namespace Ui {
class Renew;
}

class DateChooser;
class DueDateOptions;
class ScanList;
class Station;

// The renew screen: item barcodes, each written to the log as a renewal with the due date of
// the selected option; a renewal receipt, opened at the first renewal and closed with the total
// when the operator leaves.
class Renew final : public ScreenWindow {
    Q_OBJECT
public:
    Renew(Station& station, WindowSlot<DateChooser>& dateChooser, QWidget* parent = nullptr);
    ~Renew() override;

protected:
    void done() override;
    void followToday() override;
    QWidget* openingFocus() const override;

private:
    std::unique_ptr<Ui::Renew> m_ui;
    // Whether the main menu's box for this screen's receipts is ticked.
    bool printsReceipts() const;
    ScanList* m_items = nullptr;
    DueDateOptions* m_dueDates = nullptr;
    std::unique_ptr<ItemScanner> m_scanner;
};
