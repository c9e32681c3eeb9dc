#pragma once

#include "gui/platform/WindowSlot.h"
#include "gui/screens/ScreenWindow.h"

// The six screens the main menu opens, in the order of its buttons, and whether each of the
// three circulation screens with receipts prints them: the main menu's check boxes set that for
// the whole run, and a screen reads it at each receipt.
struct Screens {
    WindowSlot<ScreenWindow> checkout;
    WindowSlot<ScreenWindow> checkin;
    WindowSlot<ScreenWindow> renew;
    WindowSlot<ScreenWindow> checkoutReserve;
    WindowSlot<ScreenWindow> checkinReserve;
    WindowSlot<ScreenWindow> createUser;

    bool checkoutReceipts = false;
    bool checkinReceipts = false;
    bool renewReceipts = false;
};
