/*
 * Decides what follows a finished clipboard copy or a failed shot and carries it out through the
 * route and priority passed in, keeping no state of its own. Both paths ask AutomaticPriority
 * whether a raised priority is theirs to lower.
 */
#include "capture/shot_routing.h"

#include "settings/work_mode.h"

namespace tessellum {

bool AutomaticPriority(const Settings& settings) {
  return settings.PriorityChange && settings.PriorityAutoChange && WorkModeOf(settings) != WorkMode::kSeries;
}

void ClipboardCopyEnded(const ClipboardCopyEnd& end, const Settings& settings, bool oneShot, ShotRoute& route,
                        ShootingPriority& priority) {
  if (!end.clipboardOnly) {
    if (!end.copied && end.tell) route.TellCopyRefused();
    return;
  }
  if (end.copied) {
    route.PlaySoundAfterSave();
    // EndSave also restores an automatically raised priority, so this branch, unlike the refused
    // one, does not call Raise itself.
    route.EndSave();
    if (oneShot) route.QuitAfterOneShot();
    return;
  }
  // Done with the screen: the priority goes back; the shot stays, for the user to save.
  if (AutomaticPriority(settings)) priority.Raise(false);
  route.KeepRefusedShot();
}

void ShotFailed(const Settings& settings, bool oneShot, ShotRoute& route,
                        ShootingPriority& priority) {
  route.DefaultBeep();
  if (AutomaticPriority(settings)) priority.Raise(false);
  const WorkMode mode = WorkModeOf(settings);
  if (oneShot && mode != WorkMode::kManual && mode != WorkMode::kSeries) route.QuitAfterOneShot();
}

}  // namespace tessellum
