/*
 * Translates the chosen class into a process class and a thread priority, applied in one call;
 * lowering goes to Normal whatever the choice.
 */
#include "settings/priority.h"

namespace tessellum {

void SetPriorityRaised(bool raise, const Settings& settings, ProcessPriority& priority) {
  if (!raise) {
    priority.Apply(kNormalPriorityClass, kThreadPriorityNormal);
    return;
  }
  switch (settings.PriorityClass) {
    case 0:
      priority.Apply(kHighPriorityClass, kThreadPriorityHighest);
      break;
    case 1:
      priority.Apply(kNormalPriorityClass, kThreadPriorityNormal);
      break;
    case 2:
      // With this choice a raise lowers the process to idle instead.
      priority.Apply(kIdlePriorityClass, kThreadPriorityIdle);
      break;
    default:
      break;  // no class chosen
  }
}

}  // namespace tessellum
