/*
 * Carries out what follows a shot: its sound, the command after a save, the entry in the recent
 * shots and the tray notice. HoldPicture has to come before the call that reports the shot, since
 * Show hands the held icon to the first notice that wants a picture and then destroys it. At most
 * one icon is held at a time.
 */
#include "notify/win32/save_notifications.h"

#include "notify/after_save.h"
#include "notify/sounds.h"
#include "notify/win32/shell_runner.h"
#include "notify/win32/shot_picture.h"
#include "ui/text.h"

namespace tessellum {

void SaveNotifications::PlaySoundAfterSave() {
  PlaySoundPlan(PlanSound(kShotSound, settings_, run_.OneShot(), soundFiles_));
}

void SaveNotifications::ExecuteAfterSave(const std::string& path) {
  if (auto request = AfterSaveRequest(settings_, path, programDirectory_)) RunShellRequest(owner_, *request);
}

void SaveNotifications::ShotSaved(const std::string& path, WorkMode mode, bool seriesOver) {
  recent_.Add(path);
  Show(notices_.Saved(path, mode, !run_.OneShot(), seriesOver));
}

void SaveNotifications::SaveFailed() {
  // Both the series count and the held picture go, so neither can turn up in a later shot's
  // notice.
  notices_.Failed();
  DropPicture();
}

void SaveNotifications::PlayModeSound(int workMode) {
  // Work modes start at 0 and their events at 2: mode 3 plays event 5, kClipboardModeSound.
  PlaySoundPlan(PlanSound(kManualModeSound + workMode, settings_, run_.OneShot(), soundFiles_));
  Show(notices_.WorkModeChosen(workMode));
}

void SaveNotifications::HoldPicture(const Image& shot) {
  // Dropped before the test, so an older shot's icon goes even when no new one is made.
  DropPicture();
  if (!settings_.ShotNotices || run_.OneShot()) return;
  // Twice the large icon's size: a toast shows it larger than a balloon does.
  picture_ = ShotPicture(shot, 2 * GetSystemMetrics(SM_CXICON));
}

void SaveNotifications::ShotCopied() { Show(notices_.Copied(!run_.OneShot())); }

void SaveNotifications::SeriesStopped(bool writesDone) { Show(notices_.SeriesStopped(writesDone, !run_.OneShot())); }

void SaveNotifications::Show(const std::optional<Notice>& notice) {
  if (notice) {
    display_.ShowNotice(ui::Widen(notice->title), ui::Widen(notice->text), ui::Widen(notice->target),
                        notice->withPicture ? picture_ : nullptr);
  }
  // The shell keeps a copy of the picture; ours is for one notice only.
  if (notice && notice->withPicture) DropPicture();
}

// Clearing the handle makes a repeated call harmless, the destructor's included.
void SaveNotifications::DropPicture() {
  if (picture_) DestroyIcon(picture_);
  picture_ = nullptr;
}

}  // namespace tessellum
