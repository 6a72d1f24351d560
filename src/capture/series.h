// The continuous series of work mode 2: its state, its two ways to start, the stop, and what each
// tick of the series timer does.
#pragma once

#include <cstdint>

#include "capture/capture_kind.h"
#include "capture/screen.h"
#include "settings/priority.h"
#include "settings/settings.h"
#include "settings/work_mode.h"

namespace tessellum {

// IntervalOfTime as the series takes it: tenths of a second from 1 to 9999.
int ClampInterval(int intervalOfTime);

// Port: the timer behind the series and what a tick asks of the program.
class SeriesHost {
 public:
  virtual ~SeriesHost() = default;
  // Runs the series timer with this period from now on, replacing the running one.
  virtual void ArmSeriesTimer(int milliseconds) = 0;
  virtual void DisarmSeriesTimer() = 0;
  // A steady clock in milliseconds: the beat of the series is kept against it.
  virtual std::int64_t NowMs() = 0;
  // Whether a shot taken now would find a place with the writer.
  virtual bool RoomForShot() = 0;
  virtual void CreateScreenshot(CaptureKind kind) = 0;
  // Ends a run started for one shot, unless that run is ending already.
  virtual void EndOneShotRun() = 0;
};

class Series {
 public:
  bool Running() const { return running_; }
  CaptureKind Kind() const { return kind_; }
  int Counter() const { return counter_; }
  const Rect& Area() const { return area_; }

  // A full-screen (0) or window (1) series: its first shot follows at the first tick, 1 ms away.
  // The caller has raised the priority.
  void Start(CaptureKind kind, SeriesHost& host);

  // An area series: the confirmed selection is its first shot, made by the caller; the timer takes
  // the next after the interval. IntervalOfTime is clamped in `settings`.
  void StartArea(const Rect& area, Settings& settings, SeriesHost& host);

  // The timer only: a stop from outside sounds, restores the priority and ends a one-shot run
  // itself.
  void Stop(SeriesHost& host);

  // One tick of the series timer; one shot, and the automatic stop. The interval is
  // the time from the start of one shot to the start of the next: the timer is armed for the next
  // beat before the shot is made. A tick that finds no place with the writer takes no shot and
  // does not count; the series goes on with the next beat.
  void Tick(Settings& settings, bool oneShot, SeriesHost& host, ShootingPriority& priority);

  // True while the shot of the tick that ended an automatic series is being made: the after-save
  // action of a series follows that shot's save and no other.
  bool LastShotOfAutomaticSeries() const { return lastShot_; }

 private:
  // Arms the timer for the beat `due`.
  void ArmFor(std::int64_t due, SeriesHost& host);

  bool running_ = false;
  CaptureKind kind_ = CaptureKind::kFullScreen;
  int counter_ = 0;
  std::int64_t dueMs_ = 0;  // when the next tick is meant to come
  Rect area_{};
  bool lastShot_ = false;
};

// Whether a successful save is followed by the after-save action: always outside work mode 2, and
// in a series only for the last shot of an automatic one.
bool AfterSaveActionDue(WorkMode workMode, const Series& series);

}  // namespace tessellum
