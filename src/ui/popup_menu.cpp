/*
 * Puts bitmaps beside menu items and runs popup menus to their end. MenuPictures loads a name at
 * its first use and keeps the handle; the menu item just refers to it, so the MenuPictures object
 * has to outlive the menus it decorated. The tracking functions block until the menu closes.
 */
#include "ui/popup_menu.h"

namespace tessellum::ui {

namespace {

HBITMAP LoadMenuPicture(const std::wstring& name) {
  auto picture = static_cast<HBITMAP>(
      LoadImageW(GetModuleHandleW(nullptr), name.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  DIBSECTION section{};
  // Just 24-bit DIB sections are recoloured, as the loop below steps three bytes per pixel; other
  // pictures are returned as loaded.
  if (!picture || GetObjectW(picture, sizeof section, &section) != sizeof section ||
      section.dsBm.bmBitsPixel != 24) {
    return picture;
  }
  const COLORREF menu = GetSysColor(COLOR_MENU);
  auto* rows = static_cast<BYTE*>(section.dsBm.bmBits);
  for (int y = 0; y < section.dsBm.bmHeight; ++y) {
    // Rows are padded to four bytes, so they are found by bmWidthBytes: 13 pixels take 39 bytes
    // but the row takes 40.
    BYTE* pixel = rows + static_cast<size_t>(y) * section.dsBm.bmWidthBytes;
    for (int x = 0; x < section.dsBm.bmWidth; ++x, pixel += 3) {
      if (pixel[0] == 0xFF && pixel[1] == 0x00 && pixel[2] == 0xFF) {
        // The bytes of a pixel lie in the order blue, green, red.
        pixel[0] = GetBValue(menu);
        pixel[1] = GetGValue(menu);
        pixel[2] = GetRValue(menu);
      }
    }
  }
  return picture;
}

}  // namespace

MenuPictures::~MenuPictures() {
  for (const auto& [name, picture] : loaded_) {
    if (picture) DeleteObject(picture);
  }
}

void MenuPictures::Set(HMENU menu, UINT item, bool byPosition, const std::wstring& name) {
  auto found = loaded_.find(name);
  // A failed load is stored as null too, so it is not tried again and the item has no picture.
  if (found == loaded_.end()) found = loaded_.emplace(name, LoadMenuPicture(name)).first;
  MENUITEMINFOW info{sizeof info};
  info.fMask = MIIM_BITMAP;
  info.hbmpItem = found->second;
  SetMenuItemInfoW(menu, item, byPosition, &info);
}

void TrackPopupMenuAtCursor(HWND owner, HMENU menu) {
  POINT at;
  GetCursorPos(&at);
  TrackPopupMenuAt(owner, menu, at);
}

void TrackPopupMenuAt(HWND owner, HMENU menu, POINT at) {
  // Without the foreground the menu would not close when the user clicks elsewhere; the null
  // message lets the menu's own loop notice that it is over.
  SetForegroundWindow(owner);
  TrackPopupMenu(menu, TPM_RIGHTBUTTON, at.x, at.y, 0, owner, nullptr);
  PostMessageW(owner, WM_NULL, 0, 0);
  // The caller's handle is dead from here on, so a menu has to be built anew for each showing.
  DestroyMenu(menu);
}

}  // namespace tessellum::ui
