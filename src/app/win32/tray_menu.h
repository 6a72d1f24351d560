// The tray icon's menu, built afresh at each opening in the language in force.
#pragma once

#include <windows.h>

#include "lang/strings.h"
#include "ui/popup_menu.h"

namespace tessellum {

// Settings (the default item), the Mode submenu with the work mode in force as its default item,
// About, and Quit, each with its picture; while a shot waits for its delay, "Cancel the shot"
// first, and while a series runs, "Stop the series". Before the line above Quit, the items that
// open a picture for editing, that of the clipboard greyed unless it holds one (`clipboardPicture`).
// The caller owns the menu.
HMENU BuildTrayMenu(const Strings& strings, int workMode, ui::MenuPictures& pictures, bool shotWaiting,
                    bool seriesRunning, bool clipboardPicture = false);

// The menu of a run for one shot while its shot waits: "Cancel the shot" alone.
HMENU BuildCancelShotMenu(const Strings& strings);

}  // namespace tessellum
