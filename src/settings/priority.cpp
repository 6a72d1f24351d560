#include "settings/priority.h"

namespace tessellum {

void PriorityChange(bool raise, const Settings& settings, ProcessPriority& priority) {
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
      priority.Apply(kIdlePriorityClass, kThreadPriorityIdle);
      break;
    default:
      break;  // no class chosen
  }
}

void SettingsPriorityCheck(const Settings& settings, SettingsView& view) {
  view.EnablePriorityControls(settings.PriorityChange);
}

PriorityStep PriorityStepAt(PriorityMoment moment, const Settings& settings) {
  const bool fixed = settings.PriorityChange && !settings.PriorityAutoChange;
  const bool automatic = settings.PriorityChange && settings.PriorityAutoChange && settings.WorkMode != 2;
  switch (moment) {
    case PriorityMoment::StartUp:
      return fixed ? PriorityStep::Raise : PriorityStep::None;
    case PriorityMoment::FinalClose:
      return fixed ? PriorityStep::Restore : PriorityStep::None;
    case PriorityMoment::ShotBegins:
    case PriorityMoment::OverlayOpens:
      return automatic ? PriorityStep::Raise : PriorityStep::None;
    case PriorityMoment::ShotEnds:
    case PriorityMoment::ShotFails:
    case PriorityMoment::OverlayCancelled:
      return automatic ? PriorityStep::Restore : PriorityStep::None;
    case PriorityMoment::SeriesStarts:
      return PriorityStep::Raise;
    case PriorityMoment::AreaSeriesStarts:
      return PriorityStep::None;
    case PriorityMoment::SeriesStops:
      return PriorityStep::Restore;
  }
  return PriorityStep::None;
}

}  // namespace tessellum
