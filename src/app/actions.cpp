/*
 * Turns an action number into what happens next. MainActions returns a step for its caller to
 * carry out, while ActionWhileModal starts nothing: it ends a running series or beeps. Both ignore
 * numbers outside kFullScreenShot to kNextMode and end a series through StopSeries.
 */
#include "app/actions.h"

#include "settings/work_mode.h"

namespace tessellum {

void StopSeries(WorkMode workMode, bool oneShot, ActionHost& host, ShootingPriority& priority) {
  host.StopSeriesTimer();
  host.DefaultBeep();
  priority.Raise(false);
  if (oneShot && workMode != WorkMode::kManual) host.QuitAfterOneShot();
}

void ActionWhileModal(int action, WorkMode workMode, bool oneShot, ActionHost& host, ShootingPriority& priority) {
  if (action < kFullScreenShot || action > kNextMode) return;
  if (host.SeriesRunning()) {
    StopSeries(workMode, oneShot, host, priority);
  } else {
    host.DefaultBeep();
  }
}

// Cycles 0 to 3, with 3 going to (3 + 1) % 4 = 0; any other number comes back unchanged, which
// MainActions takes as no new mode.
int NextWorkMode(int workMode) {
  return workMode >= 0 && workMode <= 3 ? (workMode + 1) % 4 : workMode;
}

PressDecision MainActions(int action, int& workMode, bool oneShot, ActionHost& host,
                                        ShootingPriority& priority) {
  if (action < kFullScreenShot || action > kNextMode) return {};
  if (host.SeriesRunning()) {
    // Comes before kNextMode changes workMode, so whether to quit is judged by the old mode.
    StopSeries(WorkModeOf(workMode), oneShot, host, priority);
    // A shot hotkey pressed during a series only ends it.
    if (action <= kAreaShot) return {};
  }
  switch (action) {
    case kFullScreenShot:
    case kWindowShot: {
      const CaptureKind kind = action == kFullScreenShot ? CaptureKind::kFullScreen : CaptureKind::kActiveWindow;
      return {WorkModeOf(workMode) == WorkMode::kSeries ? PressStep::kStartSeries : PressStep::kTakeShot, kind};
    }
    case kAreaShot:
      return {PressStep::kChooseArea};
    case kOpenSettings:
      return {PressStep::kShowSettings};
    case kNextMode: {
      const int next = NextWorkMode(workMode);
      host.SettingsChanged();
      if (next == workMode) break;
      workMode = next;
      return {PressStep::kTellWorkMode};
    }
  }
  return {};
}

}  // namespace tessellum
