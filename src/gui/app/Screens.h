#pragma once

#include "gui/platform/WindowSlot.h"
#include "gui/screens/ScreenWindow.h"

// The six screens the main menu opens, in the order of its buttons.
struct Screens {
    WindowSlot<ScreenWindow> checkout;
    WindowSlot<ScreenWindow> checkin;
    WindowSlot<ScreenWindow> renew;
    WindowSlot<ScreenWindow> checkoutReserve;
    WindowSlot<ScreenWindow> checkinReserve;
    WindowSlot<ScreenWindow> createUser;
};
