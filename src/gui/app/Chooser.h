#pragma once

#include "gui/platform/WindowSlot.h"
#include <QDate>

#include <QWidget>

#include <memory>

namespace Ui {
class Chooser;
}

class QCheckBox;
class ScreenWindow;
class Station;
class StationSettings;
struct Screens;

// The main menu: opens one screen at a time (hiding itself until the screen is left), switches
// the receipts of the checkout, check-in and renew screens, and asks for the program's end.
// It loads once per run, at its first showing; its date follows the calendar day, brought up to
// date each time the menu is shown and while it is on the screen.
class Chooser final : public QWidget {
    Q_OBJECT
public:
    Chooser(Station& station, Screens& screens, QWidget* parent = nullptr);
    ~Chooser() override;

Q_SIGNALS:
    // Exit (the button or the close box) while the menu is shown: the program saves the
    // settings and ends.
    void exitConfirmed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showToday();
    void followToday();
    void placeDateLabel(qsizetype dateLength);
    void openScreen(WindowSlot<ScreenWindow>& screen);
    // Sets CheckinReceipt, CheckoutReceipt or RenewReceipt.
    using ReceiptSetter = void (StationSettings::*)(bool);
    void receiptBoxClicked(QCheckBox* box, ReceiptSetter setting);
    void exitProgram();

    std::unique_ptr<Ui::Chooser> m_ui;
    Station& m_station;
    Screens& m_screens;
    // The day CurDate shows.
    QDate m_shownDay;
};
