// The one owner of the continuous series: its state and the window timer behind it. Every start,
// tick and stop goes through it, so "running" and the timer never disagree.
#pragma once

#include <windows.h>

#include "capture/capture_kind.h"
#include "capture/series.h"
#include "capture/series_state.h"
#include "settings/settings.h"

namespace tessellum {

// What a tick asks of the rest of the program.
class SeriesShots {
 public:
  virtual ~SeriesShots() = default;
  virtual void CreateScreenshot(CaptureKind kind) = 0;
  // Whether the writer has a place for one more shot.
  virtual bool RoomForShot() = 0;
  virtual void SetPriorityRaised(bool raise) = 0;
  // Ends a run started for one shot, unless that run is ending already.
  virtual void EndOneShotRun() = 0;
  // The series has stopped, by any way.
  virtual void SeriesEnded() = 0;
};

class SeriesTimer : public SeriesState, private SeriesHost {
 public:
  SeriesTimer(const Settings& settings, SeriesShots& shots) : settings_(settings), shots_(shots) {}

  // The window whose WM_TIMER with `timerId` drives the series.
  void Attach(HWND window, UINT_PTR timerId) {
    window_ = window;
    timerId_ = timerId;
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
  bool RoomForShot() override { return shots_.RoomForShot(); }
  void CreateScreenshot(CaptureKind kind) override { shots_.CreateScreenshot(kind); }
  void SetPriorityRaised(bool raise) override { shots_.SetPriorityRaised(raise); }
  void EndOneShotRun() override { shots_.EndOneShotRun(); }

  const Settings& settings_;
  SeriesShots& shots_;
  Series series_;
  HWND window_ = nullptr;
  UINT_PTR timerId_ = 0;
  // A tick that stops its series still takes its shot: the series ends after the tick.
  bool ticking_ = false;
  bool stoppedInTick_ = false;
};

}  // namespace tessellum
