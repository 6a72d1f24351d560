/*
 * Builds the tray popups anew from the strings and state passed in. The full menu goes up in a
 * fixed order: the items first, several with empty captions, then TranslateMenu, then the
 * pictures, and at the end the optional Cancel and Stop items, which shift the position of
 * everything below them.
 */
#include "app/win32/tray_menu.h"

#include "lang/text_ids.h"
#include "lang/translation.h"
#include "lang/win32/translate.h"
#include "resource.h"
#include "ui/text.h"

namespace tessellum {

namespace {

void AppendCancelShot(HMENU menu, const Strings& strings) {
  AppendMenuW(menu, MF_STRING, IDM_TRAY_CANCEL_SHOT, ui::Widen(strings.Lookup(kTextCancelShot)).c_str());
}

}  // namespace

HMENU BuildCancelShotMenu(const Strings& strings) {
  HMENU menu = CreatePopupMenu();
  AppendCancelShot(menu, strings);
  return menu;
}

HMENU BuildTrayMenu(const Strings& strings, int workMode, ui::MenuPictures& pictures, bool shotWaiting,
                    bool seriesRunning, bool clipboardPicture) {
  HMENU modes = CreatePopupMenu();
  // Mode ids are consecutive from IDM_TRAY_MODE0, so mode 2 has the id IDM_TRAY_MODE0 + 2.
  for (int mode = 0; mode < 4; ++mode) AppendMenuW(modes, MF_STRING, IDM_TRAY_MODE0 + mode, L"");
  // The current work mode is the submenu's default item, drawn bold.
  if (workMode >= 0 && workMode <= 3) SetMenuDefaultItem(modes, IDM_TRAY_MODE0 + workMode, FALSE);
  HMENU menu = CreatePopupMenu();
  AppendMenuW(menu, MF_STRING, IDM_TRAY_SETTINGS, L"");
  MENUITEMINFOW modeItem{sizeof modeItem};
  modeItem.fMask = MIIM_ID | MIIM_SUBMENU | MIIM_STRING;
  modeItem.wID = IDM_TRAY_MODE_MENU;
  modeItem.hSubMenu = modes;
  modeItem.dwTypeData = const_cast<wchar_t*>(L"");
  // Zero-based place 1 is right below Settings. Once attached, the submenu is destroyed along with
  // `menu`, so the caller has one handle to free.
  InsertMenuItemW(menu, 1, TRUE, &modeItem);
  // The pictures to work on, between the program's own items and About and Quit, which stay last.
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(menu, MF_STRING, IDM_TRAY_EDIT_IMAGE, ui::Widen(strings.Lookup(kTextEditImageFile)).c_str());
  AppendMenuW(menu, MF_STRING | (clipboardPicture ? 0 : MF_GRAYED), IDM_TRAY_EDIT_CLIPBOARD,
              ui::Widen(strings.Lookup(kTextEditClipboardImage)).c_str());
  AppendMenuW(menu, MF_STRING | (clipboardPicture ? 0 : MF_GRAYED), IDM_TRAY_PIN_CLIPBOARD,
              ui::Widen(strings.Lookup(kTextPinClipboardImage)).c_str());
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(menu, MF_STRING, IDM_TRAY_ABOUT, L"");
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(menu, MF_STRING, IDM_TRAY_QUIT, L"");
  // Chosen by command id, so items put in front later do not change which one is bold.
  SetMenuDefaultItem(menu, IDM_TRAY_SETTINGS, FALSE);
  TranslateMenu(strings, menu, TrayMenuTexts());
  pictures.Set(menu, IDM_TRAY_SETTINGS, false, L"MENU_SETTINGS");
  pictures.Set(menu, 1, true, L"MENU_MODE");
  pictures.Set(menu, IDM_TRAY_ABOUT, false, L"MENU_ABOUT");
  pictures.Set(menu, IDM_TRAY_QUIT, false, L"MENU_QUIT");
  // Last, as the pictures above find the Mode submenu by its place.
  auto putFirst = [menu, &strings](UINT id, int textId) {
    // Both go in at place 0, so the separator, inserted first, ends up below its item.
    InsertMenuW(menu, 0, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr);
    InsertMenuW(menu, 0, MF_BYPOSITION | MF_STRING, id, ui::Widen(strings.Lookup(textId)).c_str());
  };
  // Inserted in reverse: with both flags set, Cancel lands above Stop, and Settings moves from
  // place 0 to 4.
  if (seriesRunning) putFirst(IDM_TRAY_STOP_SERIES, kTextStopSeries);
  if (shotWaiting) putFirst(IDM_TRAY_CANCEL_SHOT, kTextCancelShot);
  return menu;
}

}  // namespace tessellum
