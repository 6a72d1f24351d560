// The steps around the area overlay: the priority while the user chooses, where a taken area
// goes, and how a cancel ends a run started for one shot.
#pragma once

#include "capture/screen.h"
#include "settings/priority.h"
#include "settings/work_mode.h"

namespace tessellum {

// Port: what an area shot asks of the program.
class AreaShotHost {
 public:
  virtual ~AreaShotHost() = default;

  // Freezes the primary screen and shows it on the overlay; false when the screen copy failed.
  virtual bool OpenOverlay() = 0;
  virtual void DefaultBeep() = 0;
  // Work mode 2: a series of shots of `area` whose first shot is the one in hand.
  virtual void StartAreaSeries(const Rect& area) = 0;
  // The shot in hand goes where the work mode sends every shot; the end of its save ends a run
  // started for one shot.
  virtual void RouteScreenshot() = 0;
  virtual void QuitAfterOneShot() = 0;
};

// The settings an area shot reads at each of its steps.
struct AreaShotMode {
  WorkMode workMode = WorkMode::kManual;
  bool oneShot = false;
  // Both `PriorityChange` and `PriorityAutoChange` are on.
  bool autoPriority = false;
};

// Action 3: raises the priority for the shot and opens the overlay on a frozen screen.
void ChooseScreenArea(const AreaShotMode& mode, AreaShotHost& host, ShootingPriority& priority);

// The user confirmed `area`, whose pixels are now the shot in hand; the overlay has closed.
void AreaTaken(const Rect& area, const AreaShotMode& mode, AreaShotHost& host);

// The overlay closed without a shot (Esc, "Cancel", or lost to another window).
void AreaCancelled(const AreaShotMode& mode, AreaShotHost& host, ShootingPriority& priority);

}  // namespace tessellum
