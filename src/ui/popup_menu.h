// A popup menu at the mouse pointer, as a window's own menu (tray, overlay) is shown.
#pragma once

#include <windows.h>

namespace tessellum::ui {

// Shows `menu` at the pointer for `owner`, which receives the chosen item as WM_COMMAND, and
// destroys the menu once it is closed.
void TrackPopupMenuAtCursor(HWND owner, HMENU menu);

}  // namespace tessellum::ui
