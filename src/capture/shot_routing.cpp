#include "capture/shot_routing.h"

namespace tessellum {

bool AutomaticPriority(const Settings& settings) {
  return settings.PriorityChange && settings.PriorityAutoChange && settings.WorkMode != 2;
}

void RouteShot(const Settings& settings, ShotRoute& route) {
  if (settings.WorkMode == 3) {
    route.CopyToClipboard(true);
    return;
  }
  if (settings.CopyImageToClipboard) route.CopyToClipboard(false);
  switch (settings.WorkMode) {
    case 0:
      route.ShowPreview();
      break;
    case 1:
      route.AutosaveScreenshot();
      break;
    case 2:
      route.AutosaveSerial();
      break;
    default:
      break;
  }
}

void ClipboardCopyEnded(const ClipboardCopyEnd& end, const Settings& settings, bool oneShot, ShotRoute& route) {
  if (!end.clipboardOnly) {
    if (!end.copied && end.tell) route.TellCopyRefused();
    return;
  }
  if (end.copied) {
    route.PlaySoundAfterSave();
    route.EndSave();
    if (oneShot) route.QuitAfterOneShot();
    return;
  }
  // Done with the screen: the priority goes back; the shot stays, for the user to save.
  if (AutomaticPriority(settings)) route.SetPriorityRaised(false);
  route.KeepRefusedShot();
}

void ShotFailed(const Settings& settings, bool oneShot, ShotRoute& route) {
  route.DefaultBeep();
  if (AutomaticPriority(settings)) route.SetPriorityRaised(false);
  if (oneShot && settings.WorkMode != 0 && settings.WorkMode != 2) route.QuitAfterOneShot();
}

}  // namespace tessellum
