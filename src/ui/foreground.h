// Taking the foreground back from another program, as a window that must stay in front does.
#pragma once

#include <windows.h>

namespace tessellum::ui {

// Makes `window` the foreground window even while the system's foreground lock holds, attaching
// to the input of the window in front around each attempt. The window keeps its own stay-on-top
// state. True when `window` became the foreground window.
bool BringWindowToForeground(HWND window);

}  // namespace tessellum::ui
