// The plan of one shot, decided before it is taken from the record, the capture and the run: the
// priority, the copy to the clipboard and where the shot goes. The window side carries it out in
// one pass, without asking back.
#pragma once

#include "capture/capture_kind.h"
#include "settings/settings.h"

namespace tessellum {

// The run a shot belongs to.
struct ShotRun {
  bool oneShot = false;    // the run was started for one shot
  bool requested = false;  // the shot is the one a command line asked for
  bool targetFile = false;  // and it is written to a file of its own ("/file:")
};

enum class ShotDestination {
  kNone,           // no work mode ticked: only the clipboard, when asked
  kPreview,        // work mode 0: the preview page, for the user to save
  kAutosave,       // work mode 1: a name from the autosave profile
  kSeries,         // work mode 2: a name from the series profile
  kClipboardOnly,  // work mode 3: the clipboard is the shot's one destination
  kTargetFile,     // the requested shot's own file
};

struct ShotPlan {
  // A single shot raises the priority around itself when the settings say so.
  bool raisePriority = false;
  // A copy to the clipboard beside the destination, whatever the copy then does.
  bool copyToClipboard = false;
  ShotDestination destination = ShotDestination::kNone;
  // The save's end is told to whoever waits for it: the command line, or a run for one shot,
  // which hears of every save of its series too.
  bool awaitSave = false;
  // The editor opens over the shot first. In work mode 0 the shot waits on the preview page
  // meanwhile; otherwise the rest of the plan is held until the user is done with it, and a
  // picture the user discards goes nowhere.
  bool editFirst = false;

  bool operator==(const ShotPlan&) const = default;
};

// `kind`: what is taken; an area (chosen on the overlay, or a tick of an area series) has had its
// priority raised when its choice began.
ShotPlan PlanShot(const Settings& settings, CaptureKind kind, const ShotRun& run);

}  // namespace tessellum
