#pragma once

// Whether a window can be shown at all: on Linux and other X11/Wayland systems a display (or an
// explicitly chosen Qt platform such as offscreen) must be there, or Qt would abort.
bool displayAvailable();
