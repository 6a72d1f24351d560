#include "capture/series.h"

#include <algorithm>

#include "settings/work_mode.h"

namespace tessellum {

int ClampInterval(int intervalOfTime) { return std::clamp(intervalOfTime, 1, 9999); }

void Series::ArmFor(std::int64_t due, SeriesHost& host) {
  dueMs_ = due;
  // A beat already passed comes as soon as the timer can bring it.
  host.ArmSeriesTimer(static_cast<int>(std::max<std::int64_t>(1, due - host.NowMs())));
}

void Series::Start(CaptureKind kind, SeriesHost& host) {
  kind_ = kind;
  counter_ = 1;
  running_ = true;
  // The first shot a moment from now: its tick is the beat the others keep to.
  ArmFor(host.NowMs() + 1, host);
}

void Series::StartArea(const Rect& area, Settings& settings, SeriesHost& host) {
  area_ = area;
  kind_ = CaptureKind::kArea;
  counter_ = 2;
  running_ = true;
  settings.IntervalOfTime = ClampInterval(settings.IntervalOfTime);
  ArmFor(host.NowMs() + settings.IntervalOfTime * 100, host);
}

void Series::Stop(SeriesHost& host) {
  running_ = false;
  host.DisarmSeriesTimer();
}

void Series::Tick(Settings& settings, bool oneShot, SeriesHost& host, ShootingPriority& priority) {
  // A tick already on its way when the series stopped takes no shot.
  if (!running_) return;
  settings.IntervalOfTime = ClampInterval(settings.IntervalOfTime);
  const std::int64_t period = settings.IntervalOfTime * 100;
  // The next beat follows this tick's own beat, not the moment it came or the shot ends, so that
  // the work of a shot does not add up over the series. A tick more than a period late starts a
  // new beat: missed shots are not made up in a burst.
  const std::int64_t now = host.NowMs();
  const std::int64_t beat = now - dueMs_ >= period ? now : dueMs_;
  ArmFor(beat + period, host);
  if (!host.RoomForShot()) return;

  bool endsHere = false;
  if (!settings.ManualSerial) {
    ++counter_;
    if (settings.QuantityOfScreenshots < counter_) {
      Stop(host);
      priority.Raise(false);
      endsHere = true;
    }
  }
  // The tick that ends the series still makes its shot; a one-shot run ends after it, so that the
  // shot and its counter are in what the run leaves behind.
  lastShot_ = endsHere;
  host.CreateScreenshot(kind_);
  lastShot_ = false;
  if (endsHere && oneShot && WorkModeOf(settings) != WorkMode::kManual) host.EndOneShotRun();
}

bool AfterSaveActionDue(WorkMode workMode, const Series& series) {
  return workMode != WorkMode::kSeries || series.LastShotOfAutomaticSeries();
}

}  // namespace tessellum
