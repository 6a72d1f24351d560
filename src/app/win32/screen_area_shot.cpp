/*
 * Runs the choice of a screen area, from freezing the desktop to handing over what the user
 * confirmed. The desktop is captured first and the overlay opens on that picture; OnClosed then
 * receives either an area or nothing. The decisions by work mode are made in AreaTaken and
 * AreaCancelled, which get this object as their host and call back into it. A requested shot that
 * fails to open or is cancelled is settled here, so that whoever waits for it gets an answer.
 */
#include "app/win32/screen_area_shot.h"

#include <utility>

#include "settings/work_mode.h"

namespace tessellum {

ScreenAreaShot::ScreenAreaShot(const ui::Window& window, Settings& settings, const AppFlags& flags,
                               const Strings& strings, ShootingPriority& priority, ShotInHand& shot,
                               SeriesTimer& series, RequestedShot& requested, std::function<void()> quitAfterOneShot)
    : window_(window),
      settings_(settings),
      flags_(flags),
      priority_(priority),
      shot_(shot),
      series_(series),
      requested_(requested),
      quitAfterOneShot_(std::move(quitAfterOneShot)),
      overlay_(strings) {}

AreaShotMode ScreenAreaShot::Mode() const {
  // An area for a target file is one shot of its own, ended as in work mode 1.
  return {requested_.HasTarget() ? WorkMode::kAutosave : WorkModeOf(settings_), flags_.oneShot,
          settings_.PriorityChange && settings_.PriorityAutoChange};
}

bool ScreenAreaShot::OpenOverlay() {
  Image frozen;
  Rect place;
  // The overlay is tried only if the capture succeeded, and it takes over the frozen picture.
  const bool opened = shot_.CaptureDesktop(frozen, place) &&
                      overlay_.Open(window_.Handle(), std::move(frozen), place,
                                    [this](std::optional<AreaOverlay::Area> area) { OnClosed(std::move(area)); },
                                    {settings_.OverlayDimming, settings_.OverlayLoupe});
  if (!opened && requested_.NextShot()) requested_.Settle(ExitCode::kCaptureFailed);
  return opened;
}

void ScreenAreaShot::ChooseToPin(std::function<void(Image, const Rect&)> pin) {
  Image frozen;
  Rect place;
  // This callback bypasses OnClosed, so neither the work mode nor a requested shot is touched.
  const auto closed = [pin = std::move(pin)](std::optional<AreaOverlay::Area> area) {
    if (area) pin(std::move(area->image), area->rect);
  };
  if (!shot_.CaptureDesktop(frozen, place) ||
      !overlay_.Open(window_.Handle(), std::move(frozen), place, closed,
                     {settings_.OverlayDimming, settings_.OverlayLoupe})) {
    MessageBeep(0);
  }
}

void ScreenAreaShot::OnClosed(std::optional<AreaOverlay::Area> area) {
  if (area) {
    // The shot in hand has to hold the area before AreaTaken, which may route it through
    // RouteScreenshot. Only the image is moved out, so the rectangle can still be read below.
    shot_.TakeArea(std::move(area->image), area->rect);
    AreaTaken(area->rect, Mode(), *this);
  } else {
    // Read before Settle, which drops the target file: Mode depends on it, and a cancelled shot
    // for a file would otherwise be judged by the work mode in the settings.
    const AreaShotMode mode = Mode();
    if (requested_.NextShot()) requested_.Settle(ExitCode::kCancelled);
    AreaCancelled(mode, *this, priority_);
  }
}

void ScreenAreaShot::StartAreaSeries(const Rect& area) {
  // The series of work mode 2 starts on the confirmation of its area, the shot in hand first.
  shot_.StartCaptureThread();
  shot_.ForgetSeriesFrame();
  series_.StartArea(area, settings_);
}

}  // namespace tessellum
