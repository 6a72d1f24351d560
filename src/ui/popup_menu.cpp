#include "ui/popup_menu.h"

namespace tessellum::ui {

void TrackPopupMenuAtCursor(HWND owner, HMENU menu) {
  POINT at;
  GetCursorPos(&at);
  // Without the foreground the menu would not close when the user clicks elsewhere; the null
  // message lets the menu's own loop notice that it is over.
  SetForegroundWindow(owner);
  TrackPopupMenu(menu, TPM_RIGHTBUTTON, at.x, at.y, 0, owner, nullptr);
  PostMessageW(owner, WM_NULL, 0, 0);
  DestroyMenu(menu);
}

}  // namespace tessellum::ui
