// Puts the program's dialogs (message boxes, file and folder dialogs, the colour chooser) wholly
// on the main window's monitor, or the cursor's while the window is hidden, centred on the window
// where they fit.
#pragma once

#include <windows.h>

#include "image/rect.h"

namespace tessellum::ui {

// From now on, each dialog this thread opens is placed when it is first activated.
void PlaceDialogsOfThisThread(HWND mainWindow);

// The work area of the monitor the dialogs open on.
Rect DialogWorkArea(HWND mainWindow);

// Places `dialog` at once, as it is now sized.
void PlaceDialog(HWND dialog, HWND mainWindow);

}  // namespace tessellum::ui
