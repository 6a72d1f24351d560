// The dispatcher of the five actions over the work modes and the running series.
#pragma once

#include "capture/capture_kind.h"
#include "settings/work_mode.h"

namespace tessellum {

// Port: what the actions ask of the program.
class ActionHost {
 public:
  virtual ~ActionHost() = default;

  virtual bool SeriesRunning() = 0;
  // Starts the series timer for `kind` (the full screen or the active window) with its counter
  // at 1 and the first tick at once.
  virtual void StartSeriesTimer(CaptureKind kind) = 0;
  virtual void StopSeriesTimer() = 0;

  virtual void CreateScreenshot(CaptureKind kind) = 0;
  virtual void ChooseScreenArea() = 0;
  // The settings page, in a window shown and brought to the foreground.
  virtual void ShowSettings() = 0;

  virtual void DefaultBeep() = 0;
  // The notification of switching to work mode 0 to 3.
  virtual void PlayModeSound(int workMode) = 0;
  virtual void SettingsChanged() = 0;
  virtual void SetPriorityRaised(bool raise) = 0;
  virtual void QuitAfterOneShot() = 0;
};

enum ActionId { kFullScreenShot = 1, kWindowShot = 2, kAreaShot = 3, kOpenSettings = 4, kNextMode = 5 };

// Runs an action; any other number does nothing. `workMode` may change (next mode).
void MainActions(int action, int& workMode, bool oneShot, ActionHost& host);

// A hotkey pressed while a dialog or a message of the program waits for the user: a running series
// still stops, as any hotkey stops it; anything else is refused with the default beep, so that no
// shot, window or work mode changes under the dialog. Any other number does nothing.
void ActionWhileModal(int action, WorkMode workMode, bool oneShot, ActionHost& host);

// Ends a running series: timer off, beep, normal priority, and the end of a one-shot run.
void StopSeries(WorkMode workMode, bool oneShot, ActionHost& host);

// The next work mode in the cycle 0, 1, 2, 3, 0; any other value stays.
int NextWorkMode(int workMode);

}  // namespace tessellum
