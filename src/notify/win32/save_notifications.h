// What follows a shot and a mode change outside the shot itself: the sound events and the action
// run after a save, by the settings in force.
#pragma once

#include <windows.h>

#include <string>

#include "notify/win32/sound_player.h"
#include "output/save_ports.h"
#include "settings/settings.h"

namespace tessellum {

class SaveNotifications : public ShotSound, public AfterSaveAction {
 public:
  // `run` tells whether it was started for one shot: its shot sound is then never an audio file,
  // as the program ends before one could be heard.
  SaveNotifications(const Settings& settings, ProgramRun& run, std::string programDirectory)
      : settings_(settings), run_(run), programDirectory_(std::move(programDirectory)) {}

  // The window that owns the programs the after-save action starts.
  void Attach(HWND owner) { owner_ = owner; }

  void PlaySoundAfterSave() override;
  void ExecuteAfterSave(const std::string& path) override;
  // The notification of switching to work mode 0 to 3.
  void PlayModeSound(int workMode);

 private:
  const Settings& settings_;
  ProgramRun& run_;
  std::string programDirectory_;
  HWND owner_ = nullptr;
  WindowsSoundFiles soundFiles_;
};

}  // namespace tessellum
