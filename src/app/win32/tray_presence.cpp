#include "app/win32/tray_presence.h"

#include <utility>

#include "app/win32/tray_menu.h"
#include "app/win32/window_messages.h"

namespace tessellum {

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
  if (bound_ && settings_.TrayIconEnabled) Show();
}

void TrayPresence::ShowMenu(bool shotWaiting, bool seriesRunning) {
  ui::TrackPopupMenuAtCursor(window_.Handle(),
                             flags_.oneShot ? BuildCancelShotMenu(strings_)
                                            : BuildTrayMenu(strings_, settings_.WorkMode, menuPictures_,
                                                            shotWaiting, seriesRunning));
}

void TrayPresence::StartDelayTip(const std::wstring& tip) {
  shownForDelay_ = !icon_.Visible();
  ShowDelayTip(tip);
}

void TrayPresence::ShowDelayTip(const std::wstring& tip) {
  icon_.SetTip(tip);
  if (!icon_.Visible()) Show();
}

void TrayPresence::EndDelayTip() {
  icon_.SetTip(L"");
  if (std::exchange(shownForDelay_, false)) Hide();
}

}  // namespace tessellum
