// The program's presence in the notification area: the icon as its option and the run want it,
// its menu, the timer that adds it again, the shell's restart, and the tip of a delayed shot.
#pragma once

#include <windows.h>

#include <string>

#include "app/lifecycle.h"
#include "app/tray_events.h"
#include "lang/strings.h"
#include "notify/win32/notice_display.h"
#include "settings/settings.h"
#include "app/win32/recent_shots_menu.h"
#include "app/win32/tray_icon.h"
#include "ui/popup_menu.h"
#include "ui/window.h"

namespace tessellum {

class TrayPresence : public LifecycleTray, public NoticeDisplay {
 public:
  TrayPresence(const ui::Window& window, const Settings& settings, const AppFlags& flags, const Strings& strings)
      : window_(window), settings_(settings), flags_(flags), strings_(strings) {}

  // The icon follows its option from now on. During the start-up sequence it is shown after the
  // hotkeys are registered: a shell may take a while to add it, and the hotkeys are what the user
  // waits for.
  void ApplyTrayIconOption() override;
  // The tray icon option changed: the icon follows it once it is bound.
  void OptionChanged() {
    if (bound_) ApplyTrayIconOption();
  }
  // The start-up sequence has ended: the icon is shown at once from now on.
  void StartUpEnded() { startingUp_ = false; }
  bool Bound() const { return bound_; }
  // The icon shown or hidden outright, whatever the option.
  void ShowTrayIcon(bool show) override {
    if (show) {
      Show();
    } else {
      Hide();
    }
  }
  void Show();
  void Hide() { icon_.Hide(); }
  bool Visible() const { return icon_.Visible(); }

  // kShowTrayIconMessage: the icon posted at start-up.
  void OnShowMessage();
  // A restarted shell has forgotten the icon.
  void OnTaskbarCreated();
  // The tray timer runs while the icon is wanted, to add it again, and while refused hotkeys are to
  // be tried again (`hotkeysRefused`).
  void FollowTimer(bool hotkeysRefused);
  bool IsTimer(UINT_PTR id) const { return id == kTrayTimer; }
  void OnTimer();
  void StopTimer() { KillTimer(window_.Handle(), kTrayTimer); }

  // What the icon's callback (the `lParam` of WM_TRAYICON) asks for, in either version: the event is
  // its low word in both.
  TrayRequest RequestOf(LPARAM lParam) const {
    return TrayRequestOf(LOWORD(lParam), icon_.Version4());
  }
  // The menu at the icon (the fourth version's anchor in `wParam`) or at the pointer: the whole one,
  // or that of a run for one shot, which only cancels. The whole one has the recent shots.
  void ShowMenu(WPARAM wParam, bool shotWaiting, bool seriesRunning, RecentShotsMenu& recent);
  // The tip follows the work mode and the language.
  void AfterMessage() { icon_.SetTip(Tip()); }
  // While a shot waits for its delay the icon is there, its tip counting down; it goes again if
  // it was there for the wait only.
  void StartDelayTip(const std::wstring& tip);
  void ShowDelayTip(const std::wstring& tip);
  void EndDelayTip();
  // A warning at the icon, when there is one; a click on it opens nothing.
  void ShowBalloon(const std::wstring& text) {
    noticeTarget_.clear();
    if (icon_.Visible()) icon_.ShowBalloon(text);
  }
  void ShowNotice(const std::wstring& title, const std::wstring& text, const std::wstring& target,
                  HICON picture) override;
  // The user clicked the notice: what it told of opens with its default program.
  void OpenNoticeTarget();

 private:
  // The main window's timer ids are shared: see Program's.
  static constexpr UINT_PTR kTrayTimer = 1;
  static constexpr UINT kTrayTimerMs = 60000;

  // The delayed shot's countdown while it waits, otherwise the program's name and its work mode.
  std::wstring Tip() const;

  const ui::Window& window_;
  const Settings& settings_;
  const AppFlags& flags_;
  const Strings& strings_;
  TrayIcon icon_;
  ui::MenuPictures menuPictures_;
  // The icon follows its option from the start-up step that shows it; a run for one shot outside
  // manual mode never has one.
  bool bound_ = false;
  bool startingUp_ = true;
  bool hotkeysRefused_ = false;
  // The icon is there for a delayed shot's wait only.
  bool shownForDelay_ = false;
  std::wstring delayTip_;
  // What a click on the notice shown last opens.
  std::wstring noticeTarget_;
  // The shell may send NIN_KEYSELECT again while the menu is open (Enter twice): one menu at a time.
  bool menuOpen_ = false;
};

}  // namespace tessellum
