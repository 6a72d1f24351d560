/*
 * Keeps the tray icon, its tip and one window timer in step with the settings, the run's flags and
 * a delayed shot. Start-up, the timer, a shell restart and a delay all lead to Show(), which sets
 * the tip before the icon, so an icon added again has current text. Tip() prefers the delay's text
 * to the work mode's.
 */
#include "app/win32/tray_presence.h"

#include <utility>

#include <windowsx.h>

#include "app/win32/tray_menu.h"
#include "resource.h"
#include "lang/text_ids.h"
#include "notify/win32/shell_runner.h"
#include "output/win32/clipboard_picture.h"
#include "ui/text.h"
#include "app/win32/window_messages.h"

namespace tessellum {

// RequestOf passes the shell's raw event number on, so these constants must equal the Windows
// values; a mismatch stops the build.
static_assert(kTrayContextMenu == WM_CONTEXTMENU && kTrayLeftDoubleClick == WM_LBUTTONDBLCLK &&
              kTrayRightButtonDown == WM_RBUTTONDOWN && kTraySelect == NIN_SELECT && kTrayKeySelect == NIN_KEYSELECT &&
              kTrayNoticeClicked == NIN_BALLOONUSERCLICK);

std::wstring TrayPresence::Tip() const {
  if (!delayTip_.empty()) return delayTip_;
  const int mode = settings_.WorkMode;
  if (mode < 0 || mode > 3) return L"Tessellum";
  return L"Tessellum: " + ui::Widen(strings_.Lookup(kTextWorkModeFirst + mode));
}

void TrayPresence::Show() {
  icon_.SetTip(Tip());
  icon_.Show(window_.Handle());
}

void TrayPresence::ApplyTrayIconOption() {
  bound_ = true;
  if (settings_.TrayIconEnabled) {
    // Under Wine a shell takes about 45 ms to add it.
    if (startingUp_) {
      PostMessageW(window_.Handle(), kShowTrayIconMessage, 0, 0);
    } else {
      Show();
    }
  } else {
    Hide();
  }
  FollowTimer(hotkeysRefused_);
}

void TrayPresence::OnShowMessage() {
  if (settings_.TrayIconEnabled && !flags_.ended) Show();
}

void TrayPresence::OnTaskbarCreated() {
  // Visible() reports the program's own flag, which a shell restart leaves true, so it tells
  // whether the icon was shown before.
  if (icon_.Visible()) Show();
}

void TrayPresence::FollowTimer(bool hotkeysRefused) {
  hotkeysRefused_ = hotkeysRefused;
  if (flags_.ended || !window_.Handle()) return;
  if ((bound_ && settings_.TrayIconEnabled) || hotkeysRefused_) {
    SetTimer(window_.Handle(), kTrayTimer, kTrayTimerMs, nullptr);
  } else {
    StopTimer();
  }
}

void TrayPresence::OnTimer() {
  // The timer may be running for refused hotkeys alone, so the icon's own conditions are checked
  // again.
  if (bound_ && settings_.TrayIconEnabled) Show();
}

void TrayPresence::ShowMenu(WPARAM wParam, bool shotWaiting, bool seriesRunning, RecentShotsMenu& recent) {
  if (menuOpen_) return;
  POINT at;
  if (icon_.Version4()) {
    // Signed extraction, since a monitor left of or above the primary one has negative
    // coordinates.
    at = {GET_X_LPARAM(wParam), GET_Y_LPARAM(wParam)};
  } else {
    GetCursorPos(&at);
  }
  menuOpen_ = true;
  HMENU menu = flags_.oneShot ? BuildCancelShotMenu(strings_)
                              : BuildTrayMenu(strings_, settings_.WorkMode, menuPictures_, shotWaiting, seriesRunning,
                                            ClipboardHoldsPicture());
  if (!flags_.oneShot) recent.InsertInto(menu, IDM_TRAY_EDIT_IMAGE, at);
  ui::TrackPopupMenuAt(window_.Handle(), menu, at);
  menuOpen_ = false;
}

void TrayPresence::ShowNotice(const std::wstring& title, const std::wstring& text, const std::wstring& target,
                              HICON picture) {
  if (!icon_.Visible()) return;
  noticeTarget_ = target;
  icon_.ShowNotice(title, text, picture);
}

void TrayPresence::OpenNoticeTarget() {
  // A copy: the shell may run messages meanwhile, and a new notice replace the target.
  const std::wstring target = noticeTarget_;
  OpenWithItsProgram(window_.Handle(), target);
}

void TrayPresence::StartDelayTip(const std::wstring& tip) {
  // Read before ShowDelayTip, which shows the icon and would make it look as if it had been there
  // already.
  shownForDelay_ = !icon_.Visible();
  ShowDelayTip(tip);
}

void TrayPresence::ShowDelayTip(const std::wstring& tip) {
  delayTip_ = tip;
  icon_.SetTip(Tip());
  if (!icon_.Visible()) Show();
}

void TrayPresence::EndDelayTip() {
  delayTip_.clear();
  icon_.SetTip(Tip());
  // The flag is cleared as it is read, so a second call does not hide an icon shown since.
  if (std::exchange(shownForDelay_, false)) Hide();
}

}  // namespace tessellum
