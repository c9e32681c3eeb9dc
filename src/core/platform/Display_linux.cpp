// Linux: a display is there when an X server or a Wayland compositor is named, or Qt is told
// which platform to use.

#include "Display.h"

#include <QtGlobal>

bool displayAvailable()
{
    return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsSet("DISPLAY") ||
           qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}
