// The windows on the screen at the moment it is frozen, top to bottom, with their controls: what
// the overlay can outline and take with one click.
#pragma once

#include <windows.h>

#include <vector>

#include "capture/frozen_windows.h"

namespace tessellum {

// Visible, not minimised top-level windows other than `except`, each with its visible frame (as a
// window shot takes it) and its visible controls; cloaked ones are marked. Virtual-screen pixels.
std::vector<FrozenWindow> WindowsOnScreen(HWND except);

}  // namespace tessellum
