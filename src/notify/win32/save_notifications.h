// What follows a shot and a mode change outside the shot itself: the sound events, the action run
// after a save, the notices at the tray icon, by the settings in force, and the recent shots.
#pragma once

#include <windows.h>

#include <string>

#include "image/image.h"
#include "lang/strings.h"
#include "notify/recent_shots.h"
#include "notify/shot_notices.h"
#include "notify/win32/notice_display.h"
#include "notify/win32/sound_player.h"
#include "output/save_ports.h"
#include "settings/settings.h"

namespace tessellum {

class SaveNotifications : public ShotSound, public AfterSaveAction {
 public:
  // `run` tells whether it was started for one shot: its shot sound is then never an audio file,
  // as the program ends before one could be heard, and it shows no notice.
  // Every shot in its file goes into `recent`, in any run.
  SaveNotifications(const Settings& settings, const Strings& strings, ProgramRun& run, NoticeDisplay& display,
                    RecentShotList& recent, std::string programDirectory)
      : settings_(settings), run_(run), display_(display), recent_(recent), notices_(settings, strings),
        programDirectory_(std::move(programDirectory)) {}
  SaveNotifications(const SaveNotifications&) = delete;
  SaveNotifications& operator=(const SaveNotifications&) = delete;
  ~SaveNotifications() override { DropPicture(); }

  // The window that owns the programs the after-save action starts.
  void Attach(HWND owner) { owner_ = owner; }

  void PlaySoundAfterSave() override;
  void ExecuteAfterSave(const std::string& path) override;
  void ShotSaved(const std::string& path, WorkMode mode, bool seriesOver) override;
  void SaveFailed() override;
  // The notification of switching to work mode 0 to 3 by its hotkey: its sound and its notice.
  void PlayModeSound(int workMode);

  // The shot about to be written or copied: its picture for the notice that tells of it.
  void HoldPicture(const Image& shot);
  // The shot of work mode 3 is on the clipboard.
  void ShotCopied();
  // The series has stopped; `writesDone`: none of its shots is still being written.
  void SeriesStopped(bool writesDone);

 private:
  void Show(const std::optional<Notice>& notice);
  void DropPicture();

  const Settings& settings_;
  ProgramRun& run_;
  NoticeDisplay& display_;
  RecentShotList& recent_;
  ShotNotices notices_;
  std::string programDirectory_;
  HWND owner_ = nullptr;
  WindowsSoundFiles soundFiles_;
  HICON picture_ = nullptr;
};

}  // namespace tessellum
