#include "capture/area_shot.h"

#include "settings/work_mode.h"

namespace tessellum {

namespace {

// A series sets its own priority; single shots follow the automatic choice.
bool RaisesPriority(const AreaShotMode& mode) {
  return mode.autoPriority && mode.workMode != WorkMode::kSeries;
}

void EndWithoutShot(const AreaShotMode& mode, AreaShotHost& host, ShootingPriority& priority) {
  if (RaisesPriority(mode)) priority.Raise(false);
  if (mode.oneShot && mode.workMode != WorkMode::kManual) host.QuitAfterOneShot();
}

}  // namespace

void ChooseScreenArea(const AreaShotMode& mode, AreaShotHost& host, ShootingPriority& priority) {
  if (RaisesPriority(mode)) priority.Raise(true);
  if (host.OpenOverlay()) return;
  // A screen that cannot be frozen fails like any capture: a beep, nothing shown.
  host.DefaultBeep();
  EndWithoutShot(mode, host, priority);
}

void AreaTaken(const Rect& area, const AreaShotMode& mode, AreaShotHost& host) {
  // The area series keeps the priority as it is; the run for one shot ends with the save of
  // its shot, or in work mode 2 when its series ends.
  if (mode.workMode == WorkMode::kSeries) host.StartAreaSeries(area);
  host.RouteScreenshot();
}

void AreaCancelled(const AreaShotMode& mode, AreaShotHost& host, ShootingPriority& priority) {
  EndWithoutShot(mode, host, priority);
}

}  // namespace tessellum
