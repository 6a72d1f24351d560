// The main window's own messages, posted by the program to itself and by the writer's thread.
#pragma once

#include <windows.h>

namespace tessellum {

// WM_APP + 1 is the window's own (its controls repainted); WM_APP + 2 is free.
// Posted by the writer's thread when a write has ended.
inline constexpr UINT kShotWrittenMessage = WM_APP + 3;
// Adds the tray icon that start-up asked for, once the hotkeys are registered.
inline constexpr UINT kShowTrayIconMessage = WM_APP + 4;
// The start-up tick: the command line's requests, carried out once the message loop runs.
inline constexpr UINT kStartupTickMessage = WM_APP + 5;
// Posted when a second start's requests have been taken in, to carry them out.
inline constexpr UINT kHandedOverMessage = WM_APP + 6;

}  // namespace tessellum
