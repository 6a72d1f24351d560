// The shot of an area the user chooses on the overlay over the frozen screen: the priority while
// the user chooses, where a confirmed area goes (the shot in hand, or the first shot of an area
// series), and the end of a cancelled requested shot.
#pragma once

#include <functional>
#include <optional>

#include "app/lifecycle.h"
#include "app/win32/requested_shot.h"
#include "app/win32/shot_in_hand.h"
#include "capture/area_shot.h"
#include "capture/win32/area_overlay.h"
#include "capture/win32/series_timer.h"
#include "lang/strings.h"
#include "settings/priority.h"
#include "settings/settings.h"
#include "ui/window.h"

namespace tessellum {

class ScreenAreaShot : private AreaShotHost {
 public:
  // `quitAfterOneShot` ends a run for one shot as the program ends it.
  ScreenAreaShot(const ui::Window& window, Settings& settings, const AppFlags& flags, const Strings& strings,
                 ShootingPriority& priority, ShotInHand& shot, SeriesTimer& series, RequestedShot& requested,
                 std::function<void()> quitAfterOneShot);

  // Action 3: the overlay opens on the frozen screen.
  void Choose() { ChooseScreenArea(Mode(), *this, priority_); }
  // The pin-an-area hotkey: the overlay opens on the frozen screen and the area confirmed goes to
  // `pin`, whatever the work mode; a cancel does nothing.
  void ChooseToPin(std::function<void(Image, const Rect&)> pin);
  bool Visible() const { return overlay_.Visible(); }
  void Cancel() { overlay_.Cancel(); }

 private:
  AreaShotMode Mode() const;
  void OnClosed(std::optional<AreaOverlay::Area> area);

  // AreaShotHost.
  bool OpenOverlay() override;
  void DefaultBeep() override { MessageBeep(0); }
  void StartAreaSeries(const Rect& area) override;
  void RouteScreenshot() override { shot_.RouteArea(); }
  void QuitAfterOneShot() override { quitAfterOneShot_(); }

  const ui::Window& window_;
  Settings& settings_;
  const AppFlags& flags_;
  ShootingPriority& priority_;
  ShotInHand& shot_;
  SeriesTimer& series_;
  RequestedShot& requested_;
  std::function<void()> quitAfterOneShot_;
  AreaOverlay overlay_;
};

}  // namespace tessellum
