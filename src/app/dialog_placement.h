// Where the program's dialogs open: wholly on one monitor, centred on the main window where they
// fit, and never wider than most of the monitor.
#pragma once

#include "capture/screen.h"

namespace tessellum {

// The dialog's rectangle moved to be centred on `anchor` (the main window, or the work area itself
// when the window is hidden), then moved as little as needed to lie inside `workArea`; a dialog
// larger than the work area keeps its top-left corner in the work area.
Rect PlaceDialog(const Rect& dialog, const Rect& anchor, const Rect& workArea);

// How wide a dialog that the program can size (the save dialog with its preview pane) may be:
// 90 % of the monitor's work area.
int WidestDialog(const Rect& workArea);

}  // namespace tessellum
