// The one owner of the continuous series: its state and the window timer behind it. Every start,
// tick and stop goes through it, so "running" and the timer never disagree.
#pragma once

#include <windows.h>

#include <functional>
#include <utility>

#include "capture/capture_kind.h"
#include "capture/series.h"
#include "capture/series_state.h"
#include "settings/priority.h"
#include "settings/settings.h"

namespace tessellum {

// What a tick asks of whoever takes the shots.
class SeriesShots {
 public:
  virtual ~SeriesShots() = default;
  // The screen, the active window, or `area` for an area series, taken and sent on its way.
  virtual void Take(CaptureKind kind, const Rect& area) = 0;
  // Whether the writer has a place for one more shot.
  virtual bool RoomForShot() = 0;
};

class SeriesTimer : public SeriesState, private SeriesHost {
 public:
  // `endOneShotRun` ends a run started for one shot, unless that run is ending already;
  // `seriesEnded` hears that the series has stopped, by any way.
  SeriesTimer(const Settings& settings, ShootingPriority& priority, std::function<void()> endOneShotRun,
              std::function<void()> seriesEnded)
      : settings_(settings),
        priority_(priority),
        endOneShotRun_(std::move(endOneShotRun)),
        seriesEnded_(std::move(seriesEnded)) {}

  // The window whose WM_TIMER with `timerId` drives the series, and who takes its shots. The two
  // know each other, so the shots are handed over once both are made, not at construction.
  void Attach(HWND window, UINT_PTR timerId, SeriesShots& shots) {
    window_ = window;
    timerId_ = timerId;
    shots_ = &shots;
  }

  bool Running() const { return series_.Running(); }
  const Rect& Area() const { return series_.Area(); }

  void Start(CaptureKind kind) { series_.Start(kind, *this); }
  void StartArea(const Rect& area, Settings& settings) { series_.StartArea(area, settings, *this); }
  // The timer only; the beep, the priority and a one-shot run's end are the caller's.
  void Stop() { series_.Stop(*this); }
  void Tick(Settings& settings, bool oneShot);

  // SeriesState: the series as a save sees it.
  bool TimerEnabled() override { return series_.Running(); }
  void DisableTimer() override { Stop(); }
  bool AfterSaveActionDue() override { return tessellum::AfterSaveActionDue(WorkModeOf(settings_), series_); }

 private:
  void ArmSeriesTimer(int milliseconds) override;
  void DisarmSeriesTimer() override;
  std::int64_t NowMs() override;
  bool RoomForShot() override { return shots_->RoomForShot(); }
  void CreateScreenshot(CaptureKind kind) override { shots_->Take(kind, Area()); }
  void EndOneShotRun() override { endOneShotRun_(); }

  const Settings& settings_;
  ShootingPriority& priority_;
  SeriesShots* shots_ = nullptr;
  std::function<void()> endOneShotRun_;
  std::function<void()> seriesEnded_;
  Series series_;
  HWND window_ = nullptr;
  UINT_PTR timerId_ = 0;
  // A tick that stops its series still takes its shot: the series ends after the tick.
  bool ticking_ = false;
  bool stoppedInTick_ = false;
};

}  // namespace tessellum
