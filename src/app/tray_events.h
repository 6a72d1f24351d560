// What a callback of the tray icon asks for, after the record's version the shell took.
#pragma once

namespace tessellum {

// The callback events the program answers, as the shell numbers them (the window messages and the
// shell's NIN_ codes; checked against <windows.h> where the icon is made).
enum TrayEvent : unsigned {
  kTrayContextMenu = 0x007B,  // WM_CONTEXTMENU: a right click's release, Shift+F10, the menu key
  kTrayLeftDoubleClick = 0x0203,
  kTrayRightButtonDown = 0x0204,
  kTraySelect = 0x0400,     // NIN_SELECT: a left click, or Enter on an icon the mouse chose
  kTrayKeySelect = 0x0401,  // NIN_KEYSELECT: Enter or Space on an icon chosen by the keyboard
  // NIN_BALLOONUSERCLICK: a click on the notice, also from the list of notices after it timed out,
  // which is why the notice's target is kept until the next notice.
  kTrayNoticeClicked = 0x0405,
};

enum class TrayRequest { kNothing, kToggleWindow, kMenu, kOpenNoticeTarget };

// The fourth version reports a right click as WM_CONTEXTMENU after its button is released, and the
// keyboard as NIN_KEYSELECT; the first version knows only the mouse, and its menu opens on the
// button's press. NIN_SELECT is left alone: it also comes with the first click of every double click,
// which would open the menu in the way of the window.
TrayRequest TrayRequestOf(unsigned event, bool version4);

}  // namespace tessellum
