// Taking the foreground back from another program, as a window that must stay in front does.
#pragma once

#include <windows.h>

namespace tessellum::ui {

// Makes `window` the foreground window, as the input that asked for it allows (a hotkey, a click):
// lifted above the others for the attempt, its own stay-on-top state kept. True when `window`
// became the foreground window.
bool BringWindowToForeground(HWND window);

}  // namespace tessellum::ui
