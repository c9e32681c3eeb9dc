#pragma once

#include "ScreenSlot.h"

// The six screens the main menu opens, in the order of its buttons.
struct Screens {
    ScreenSlot checkout;
    ScreenSlot checkin;
    ScreenSlot renew;
    ScreenSlot checkoutReserve;
    ScreenSlot checkinReserve;
    ScreenSlot createUser;
};
