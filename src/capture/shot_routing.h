// Where a captured shot goes: the clipboard, then the route of the work mode; and what a shot that
// failed on its way does instead.
#pragma once

#include "settings/settings.h"

namespace tessellum {

// Port: the places a finished shot can be handed to.
class ShotRoute {
 public:
  virtual ~ShotRoute() = default;
  // The screenshot as a bitmap with its palette; false when the clipboard could not take it.
  virtual bool CopyToClipboard() = 0;
  // The preview page: the shot fitted into its box, the page and its button shown, the main
  // window in front.
  virtual void ShowPreview() = 0;
  virtual void AutosaveScreenshot() = 0;
  virtual void AutosaveSerial() = 0;
  virtual void PlaySoundAfterSave() = 0;
  // Empties the screenshot image and restores an automatically raised priority.
  virtual void EndSave() = 0;
  virtual void DefaultBeep() = 0;
  virtual void SetPriorityRaised(bool raise) = 0;
  virtual void QuitAfterOneShot() = 0;
};

// Whether single shots raise and restore the process priority around themselves.
bool AutomaticPriority(const Settings& settings);

// The steps after the capture: the clipboard copy where asked (always in work mode 3), then the
// route of the work mode. A clipboard that refuses the copy makes the shot fail there.
void RouteShot(const Settings& settings, bool oneShot, ShotRoute& route);

// A shot that failed on its way: the default beep, the automatic priority back to normal, and the
// end of a run started for one shot unless the shot waits on the preview page (work mode 0) or
// belongs to a series, which goes on with its next tick and ends the run when it stops.
void ShotFailed(const Settings& settings, bool oneShot, ShotRoute& route);

}  // namespace tessellum
