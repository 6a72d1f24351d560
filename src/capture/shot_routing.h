// What the end of a shot's copy to the clipboard does, and what a shot that failed on its way does
// instead. Where a shot goes is its plan's (app/shot_plan.h).
#pragma once

#include "settings/priority.h"
#include "settings/settings.h"

namespace tessellum {

// Port: what the end of a copy and a failed shot ask of the shot in hand.
class ShotRoute {
 public:
  virtual ~ShotRoute() = default;
  virtual void PlaySoundAfterSave() = 0;
  // Empties the screenshot image and restores an automatically raised priority.
  virtual void EndSave() = 0;
  virtual void DefaultBeep() = 0;
  virtual void QuitAfterOneShot() = 0;
  // The copy of a shot that also goes elsewhere was given up: the user hears of it.
  virtual void TellCopyRefused() = 0;
  // The copy of a clipboard-only shot was given up: the user is told, and the shot waits on the
  // preview page, so that nothing is lost.
  virtual void KeepRefusedShot() = 0;
};

// Whether single shots raise and restore the process priority around themselves.
bool AutomaticPriority(const Settings& settings);

// How a copy to the clipboard ended.
struct ClipboardCopyEnd {
  bool clipboardOnly = false;  // the copy of a work mode 3 shot
  bool copied = false;
  bool tell = false;  // given up, the user is to be told (see ClipboardRetry)
};

// After the copy: a clipboard-only shot has its sound and its end, or, refused, is kept for the
// preview page; a refused copy of another shot is told of.
void ClipboardCopyEnded(const ClipboardCopyEnd& end, const Settings& settings, bool oneShot, ShotRoute& route,
                        ShootingPriority& priority);

// A shot that failed on its way: the default beep, the automatic priority back to normal, and the
// end of a run started for one shot unless the shot waits on the preview page (work mode 0) or
// belongs to a series, which goes on with its next tick and ends the run when it stops.
void ShotFailed(const Settings& settings, bool oneShot, ShotRoute& route,
                        ShootingPriority& priority);

}  // namespace tessellum
