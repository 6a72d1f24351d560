// The rectangle an active-window shot takes: the frame the user sees, cut to the screen.
#pragma once

#include <optional>

#include "capture/screen.h"

namespace tessellum {

// `visibleFrame` is the frame as the desktop composition draws it (without the invisible resize
// borders of Windows 10 and 11), when the system can tell it; `windowRect` the window's rectangle
// with those borders. The first that is known and not empty counts; the result is cut to the
// virtual screen, and empty when nothing of the window is on it.
Rect WindowShotRect(const std::optional<Rect>& visibleFrame, const std::optional<Rect>& windowRect,
                    const Rect& virtualScreen);

}  // namespace tessellum
