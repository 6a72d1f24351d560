// The program's icon in the notification area.
#pragma once

#include <windows.h>
#include <shellapi.h>

namespace tessellum {

class TrayIcon {
 public:
  // Shows the icon for `owner`, which receives WM_TRAYICON; adding an icon that is there already
  // only refreshes it, so this also brings it back after the shell restarted.
  bool Show(HWND owner);
  void Hide();
  bool Visible() const { return shown_; }

 private:
  NOTIFYICONDATAA Record(HWND owner) const;

  HWND owner_ = nullptr;
  bool shown_ = false;
};

}  // namespace tessellum
