#pragma once

#include "ItemScanner.h"
#include "ScreenWindow.h"

#include <memory>

namespace Ui {
class CheckoutReserve;
}

class PatronStep;
class ScanList;
class Station;

// The reserve checkout screen: the checkout screen without due dates and without receipts.
class CheckoutReserve final : public ScreenWindow {
    Q_OBJECT
public:
    explicit CheckoutReserve(Station& station, QWidget* parent = nullptr);
    ~CheckoutReserve() override;

protected:
    void done() override;
    QWidget* openingFocus() const override;

private:
    void nextPatron();

    std::unique_ptr<Ui::CheckoutReserve> m_ui;
    std::unique_ptr<PatronStep> m_patron;
    ScanList* m_items = nullptr;
    std::unique_ptr<ItemScanner> m_scanner;
};
