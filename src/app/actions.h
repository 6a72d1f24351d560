// The dispatcher of the five actions over the work modes and the running series.
#pragma once

#include "capture/capture_kind.h"
#include "settings/priority.h"
#include "settings/work_mode.h"

namespace tessellum {

// Port: what the actions ask of the program on their way (the stop of a series, the next mode).
class ActionHost {
 public:
  virtual ~ActionHost() = default;

  virtual bool SeriesRunning() = 0;
  virtual void StopSeriesTimer() = 0;

  virtual void DefaultBeep() = 0;
  virtual void SettingsChanged() = 0;
  virtual void QuitAfterOneShot() = 0;
};

enum ActionId { kFullScreenShot = 1, kWindowShot = 2, kAreaShot = 3, kOpenSettings = 4, kNextMode = 5 };

// What a press leaves its caller to carry out, once a running series is stopped.
enum class PressStep {
  kNone,
  kTakeShot,     // one shot of `kind`, at once
  kStartSeries,  // the priority raised, then the series of `kind` started with its first tick at once
  kChooseArea,   // the overlay opens on the frozen screen
  kShowSettings,  // the settings page, in a window shown and brought to the foreground
  kTellWorkMode   // the work mode moved on: its sound and its notice
};

struct PressDecision {
  PressStep step = PressStep::kNone;
  CaptureKind kind = CaptureKind::kFullScreen;  // of a shot or a series
};

// Runs an action: stops a running series and moves to the next mode itself, and returns what else
// the press calls for; any other number does nothing. `workMode` may change (next mode).
[[nodiscard]] PressDecision MainActions(int action, int& workMode, bool oneShot, ActionHost& host,
                                        ShootingPriority& priority);

// A hotkey pressed while a dialog or a message of the program waits for the user: a running series
// still stops, as any hotkey stops it; anything else is refused with the default beep, so that no
// shot, window or work mode changes under the dialog. Any other number does nothing.
void ActionWhileModal(int action, WorkMode workMode, bool oneShot, ActionHost& host, ShootingPriority& priority);

// Ends a running series: timer off, beep, normal priority, and the end of a one-shot run.
void StopSeries(WorkMode workMode, bool oneShot, ActionHost& host, ShootingPriority& priority);

// The next work mode in the cycle 0, 1, 2, 3, 0; any other value stays.
int NextWorkMode(int workMode);

}  // namespace tessellum
