// Where a captured shot goes: the clipboard, then the route of the work mode; what the end of the
// clipboard copy does; and what a shot that failed on its way does instead.
#pragma once

#include "settings/settings.h"

namespace tessellum {

// Port: the places a finished shot can be handed to.
class ShotRoute {
 public:
  virtual ~ShotRoute() = default;
  // Starts the copy of the screenshot to the clipboard. While another program holds the clipboard
  // the copy is tried again for a while; how it ends comes to ClipboardCopyEnded, at once (inside
  // this call) or later. `clipboardOnly`: the clipboard is the shot's one destination (work mode 3).
  virtual void CopyToClipboard(bool clipboardOnly) = 0;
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
  // The copy of a shot that also goes elsewhere was given up: the user hears of it.
  virtual void TellCopyRefused() = 0;
  // The copy of a clipboard-only shot was given up: the user is told, and the shot waits on the
  // preview page, so that nothing is lost.
  virtual void KeepRefusedShot() = 0;
};

// Whether single shots raise and restore the process priority around themselves.
bool AutomaticPriority(const Settings& settings);

// The steps after the capture: the clipboard copy where asked, then the route of the work mode.
// Whatever the clipboard does, a shot for the preview or a file goes there. In work mode 3 the
// route goes on when the copy has ended.
void RouteShot(const Settings& settings, ShotRoute& route);

// How a copy to the clipboard ended.
struct ClipboardCopyEnd {
  bool clipboardOnly = false;  // the copy of a work mode 3 shot
  bool copied = false;
  bool tell = false;  // given up, the user is to be told (see ClipboardRetry)
};

// After the copy: a clipboard-only shot has its sound and its end, or, refused, is kept for the
// preview page; a refused copy of another shot is told of.
void ClipboardCopyEnded(const ClipboardCopyEnd& end, const Settings& settings, bool oneShot, ShotRoute& route);

// A shot that failed on its way: the default beep, the automatic priority back to normal, and the
// end of a run started for one shot unless the shot waits on the preview page (work mode 0) or
// belongs to a series, which goes on with its next tick and ends the run when it stops.
void ShotFailed(const Settings& settings, bool oneShot, ShotRoute& route);

}  // namespace tessellum
