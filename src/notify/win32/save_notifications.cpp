#include "notify/win32/save_notifications.h"

#include "notify/after_save.h"
#include "notify/sounds.h"
#include "notify/win32/shell_runner.h"

namespace tessellum {

void SaveNotifications::PlaySoundAfterSave() {
  PlaySoundPlan(PlanSound(kShotSound, settings_, run_.OneShot(), soundFiles_));
}

void SaveNotifications::ExecuteAfterSave(const std::string& path) {
  if (auto request = AfterSaveRequest(settings_, path, programDirectory_)) RunShellRequest(owner_, *request);
}

void SaveNotifications::PlayModeSound(int workMode) {
  PlaySoundPlan(PlanSound(kManualModeSound + workMode, settings_, run_.OneShot(), soundFiles_));
}

}  // namespace tessellum
