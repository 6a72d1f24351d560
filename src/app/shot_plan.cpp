#include "app/shot_plan.h"

#include "capture/shot_routing.h"
#include "settings/work_mode.h"

namespace tessellum {
namespace {

// A single shot a person took opens the editor when the setting says so; a series, and a run a
// command line asked for, go on without waiting for anyone.
bool EditFirst(const Settings& settings, ShotDestination destination, const ShotRun& run) {
  if (!settings.EditorAfterShot || run.requested || run.oneShot) return false;
  return destination == ShotDestination::kPreview || destination == ShotDestination::kAutosave ||
         destination == ShotDestination::kClipboardOnly;
}

}  // namespace

ShotPlan PlanShot(const Settings& settings, CaptureKind kind, const ShotRun& run) {
  ShotPlan plan;
  plan.raisePriority = kind != CaptureKind::kArea && AutomaticPriority(settings);
  if (run.requested && run.targetFile) {
    // The file is what the run is for: it is written whatever the clipboard does.
    plan.copyToClipboard = settings.CopyImageToClipboard;
    plan.destination = ShotDestination::kTargetFile;
    return plan;
  }
  switch (WorkModeOf(settings)) {
    case WorkMode::kClipboard:
      // Copied whatever the option says; the rest follows the copy's end.
      plan.destination = ShotDestination::kClipboardOnly;
      plan.editFirst = EditFirst(settings, plan.destination, run);
      return plan;
    case WorkMode::kManual:
      plan.destination = ShotDestination::kPreview;
      break;
    case WorkMode::kAutosave:
      plan.destination = ShotDestination::kAutosave;
      break;
    case WorkMode::kSeries:
      plan.destination = ShotDestination::kSeries;
      break;
    default:
      break;
  }
  plan.copyToClipboard = settings.CopyImageToClipboard;
  // The preview and the clipboard end the requested shot on the way; the saving modes when the
  // file is written.
  const bool saving = plan.destination == ShotDestination::kAutosave || plan.destination == ShotDestination::kSeries;
  plan.awaitSave = saving && (run.requested || run.oneShot);
  plan.editFirst = EditFirst(settings, plan.destination, run);
  return plan;
}

}  // namespace tessellum
