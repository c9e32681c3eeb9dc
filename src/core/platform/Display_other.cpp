// Windows and macOS: a desktop program always has the system's display.

#include "Display.h"

bool displayAvailable()
{
    return true;
}
