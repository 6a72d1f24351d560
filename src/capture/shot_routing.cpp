#include "capture/shot_routing.h"

namespace tessellum {

bool AutomaticPriority(const Settings& settings) {
  return settings.PriorityChange && settings.PriorityAutoChange && settings.WorkMode != 2;
}

void RouteShot(const Settings& settings, bool oneShot, ShotRoute& route) {
  if (settings.CopyImageToClipboard || settings.WorkMode == 3) {
    if (!route.CopyToClipboard()) {
      ShotFailed(settings, oneShot, route);
      return;
    }
  }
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
    case 3:
      route.PlaySoundAfterSave();
      route.EndSave();
      if (oneShot) route.QuitAfterOneShot();
      break;
    default:
      break;
  }
}

void ShotFailed(const Settings& settings, bool oneShot, ShotRoute& route) {
  route.DefaultBeep();
  if (AutomaticPriority(settings)) route.SetPriorityRaised(false);
  if (oneShot && settings.WorkMode != 0 && settings.WorkMode != 2) route.QuitAfterOneShot();
}

}  // namespace tessellum
