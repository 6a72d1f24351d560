// A popup menu at the mouse pointer, as a window's own menu (tray, overlay) is shown.
#pragma once

#include <windows.h>

#include <map>
#include <string>

namespace tessellum::ui {

// The pictures beside menu items, loaded once from the program's bitmaps. Magenta pixels take the
// menu's own colour.
class MenuPictures {
 public:
  MenuPictures() = default;
  MenuPictures(const MenuPictures&) = delete;
  MenuPictures& operator=(const MenuPictures&) = delete;
  ~MenuPictures();

  // Puts the bitmap resource `name` beside `item` (a command id, or a position with MF_BYPOSITION).
  void Set(HMENU menu, UINT item, bool byPosition, const std::wstring& name);

 private:
  std::map<std::wstring, HBITMAP> loaded_;
};

// Shows `menu` at the pointer for `owner`, which receives the chosen item as WM_COMMAND, and
// destroys the menu once it is closed.
void TrackPopupMenuAtCursor(HWND owner, HMENU menu);
// The same at the screen point `at`.
void TrackPopupMenuAt(HWND owner, HMENU menu, POINT at);

}  // namespace tessellum::ui
