// What the desktop composition tells: where a window lies as the user sees it, and whether the
// composition draws the screen. Its library is looked up at run time, where it may be missing.
#pragma once

#include <windows.h>

#include <optional>

#include "capture/screen.h"

namespace tessellum {

// The frame as the desktop composition draws it, without the invisible resize borders that
// Windows 10 and 11 add around it; nothing where the system cannot tell (Windows 7 without
// composition, Wine). Physical pixels, as the program sees every coordinate.
std::optional<Rect> VisibleFrame(HWND window);

// Whether the desktop composition draws the screen: always from Windows 8, optional on Windows 7,
// never under Wine.
bool CompositionOn();

// The window's rectangle, borders included; nothing when the window is gone.
std::optional<Rect> WindowRectangle(HWND window);

}  // namespace tessellum
