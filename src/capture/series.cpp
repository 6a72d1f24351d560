#include "capture/series.h"

#include <algorithm>

namespace tessellum {

int ClampInterval(int intervalOfTime) { return std::clamp(intervalOfTime, 1, 9999); }

void Series::Arm(int milliseconds, SeriesHost& host) {
  periodMs_ = milliseconds;
  host.ArmSeriesTimer(milliseconds);
}

void Series::Start(int captureKind, SeriesHost& host) {
  kind_ = captureKind;
  counter_ = 1;
  running_ = true;
  Arm(1, host);
}

void Series::StartArea(const Rect& area, Settings& settings, SeriesHost& host) {
  area_ = area;
  kind_ = 2;
  counter_ = 2;
  running_ = true;
  settings.IntervalOfTime = ClampInterval(settings.IntervalOfTime);
  Arm(settings.IntervalOfTime * 100, host);
}

void Series::Stop(SeriesHost& host) {
  running_ = false;
  host.DisarmSeriesTimer();
}

void Series::Tick(Settings& settings, bool oneShot, SeriesHost& host) {
  // A tick already on its way when the series stopped takes no shot.
  if (!running_) return;
  settings.IntervalOfTime = ClampInterval(settings.IntervalOfTime);
  // The period changes only when it has to: re-arming would restart the wait for the next shot.
  if (settings.IntervalOfTime * 100 != periodMs_) Arm(settings.IntervalOfTime * 100, host);

  bool endsHere = false;
  if (!settings.ManualSerial) {
    ++counter_;
    if (settings.QuantityOfScreenshots < counter_) {
      Stop(host);
      host.PriorityChange(false);
      endsHere = true;
    }
  }
  // The tick that ends the series still makes its shot; a one-shot run ends after it, so that the
  // shot and its counter are in what the run leaves behind.
  lastShot_ = endsHere;
  host.CreateScreenshot(kind_);
  lastShot_ = false;
  if (endsHere && oneShot && settings.WorkMode != 0) host.EndOneShotRun();
}

bool AfterSaveActionDue(int workMode, const Series& series) {
  return workMode != 2 || series.LastShotOfAutomaticSeries();
}

}  // namespace tessellum
