// Where a window opens inside a work area: the placement rules that the window library's dialogs
// and the monitors' rules share.
#pragma once

#include "image/rect.h"

namespace tessellum {

// The window's rectangle moved to be centred on `anchor` (the main window, or the work area itself
// when the window is hidden), then moved as little as needed to lie inside `workArea`; a window
// larger than the work area keeps its top-left corner in the work area. Dialogs open so.
Rect PlaceWindow(const Rect& window, const Rect& anchor, const Rect& workArea);

// How wide a dialog that the program can size (the save dialog with its preview pane) may be:
// 90 % of the monitor's work area.
int WidestDialog(const Rect& workArea);

}  // namespace tessellum
