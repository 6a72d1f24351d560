// The notice at the top of the Hotkeys page that the system takes PrintScreen: shown only while it
// does, and without it the page closes up instead of keeping an empty band.
#pragma once

#include <windows.h>

namespace tessellum {

// Shows or hides the notice of the Hotkeys page, moving the controls below it and the page's
// bottom by the notice's band; true when the page's height changed.
bool ShowPrintScreenNotice(HWND page, bool shown);

}  // namespace tessellum
