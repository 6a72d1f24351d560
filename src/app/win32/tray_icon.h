// The program's icon in the notification area.
#pragma once

#include <windows.h>
#include <shellapi.h>

#include <string>

namespace tessellum {

class TrayIcon {
 public:
  // Shows the icon for `owner`, which receives WM_TRAYICON; adding an icon that is there already
  // only refreshes it, so this also brings it back after the shell restarted.
  bool Show(HWND owner);
  void Hide();
  bool Visible() const { return shown_; }
  // The tip from now on, 63 characters at most; empty for the program's name. It survives the
  // icon being added again.
  void SetTip(const std::wstring& tip);
  // A warning in a balloon at the icon, which the shell closes by itself; false when it is not shown.
  bool ShowBalloon(const std::wstring& text);

 private:
  NOTIFYICONDATAA Record(HWND owner) const;
  void ShowTip();

  HWND owner_ = nullptr;
  bool shown_ = false;
  std::wstring tip_;
};

}  // namespace tessellum
