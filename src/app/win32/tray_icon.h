// The program's icon in the notification area: the shell's wide record, in its fourth version
// where the shell knows it, and the notices shown at the icon.
#pragma once

#include <windows.h>
#include <shellapi.h>

#include <string>

namespace tessellum {

class TrayIcon {
 public:
  TrayIcon() = default;
  TrayIcon(const TrayIcon&) = delete;
  TrayIcon& operator=(const TrayIcon&) = delete;
  ~TrayIcon();

  // Shows the icon for `owner`, which receives WM_TRAYICON; adding an icon that is there already
  // only refreshes it, so this also brings it back after the shell restarted.
  bool Show(HWND owner);
  void Hide();
  bool Visible() const { return shown_; }
  // Whether the shell took the fourth version: its callback carries the event in LOWORD(lParam)
  // and the icon's anchor in wParam; an older shell sends the mouse message alone in lParam.
  bool Version4() const { return version4_; }
  // The tip from now on, 127 characters at most; empty for the program's name. It survives the
  // icon being added again.
  void SetTip(const std::wstring& tip);
  // A warning in a balloon at the icon, which the shell closes by itself; false when it is not shown.
  bool ShowBalloon(const std::wstring& text);
  // A notice at the icon (a toast on Windows 10 and 11), kept back in the system's quiet hours;
  // `picture` is its large icon, or null for the tray icon's own. The shell keeps its own copy.
  bool ShowNotice(const std::wstring& title, const std::wstring& text, HICON picture);

 private:
  NOTIFYICONDATAW Record(UINT flags) const;
  HICON Icon();

  HWND owner_ = nullptr;
  bool shown_ = false;
  bool version4_ = false;
  std::wstring tip_;
  HICON icon_ = nullptr;
  bool iconOwned_ = false;
};

}  // namespace tessellum
