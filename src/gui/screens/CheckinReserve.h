#pragma once

#include "ItemScanner.h"
#include "ScreenWindow.h"

#include <memory>

namespace Ui {
class CheckinReserve;
}

class ScanList;
class Station;

// The reserve check-in screen: the check-in screen without a check-in date and without
// receipts; its records leave out the date field.
class CheckinReserve final : public ScreenWindow {
    Q_OBJECT
public:
    explicit CheckinReserve(Station& station, QWidget* parent = nullptr);
    ~CheckinReserve() override;

protected:
    void done() override;
    QWidget* openingFocus() const override;

private:
    std::unique_ptr<Ui::CheckinReserve> m_ui;
    ScanList* m_items = nullptr;
    std::unique_ptr<ItemScanner> m_scanner;
};
