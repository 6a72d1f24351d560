// What follows a shot and a mode change outside the shot itself: the sound events and the action
// run after a save, by the settings in force.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "notify/win32/sound_player.h"
#include "output/save_ports.h"
#include "settings/settings.h"

namespace tessellum {

class SaveNotifications : public ShotSound, public AfterSaveAction {
 public:
  // `oneShot` tells whether the run was started for one shot (it plays no mode sounds then).
  SaveNotifications(const Settings& settings, std::function<bool()> oneShot, std::string programDirectory)
      : settings_(settings), oneShot_(std::move(oneShot)), programDirectory_(std::move(programDirectory)) {}

  // The window that owns the programs the after-save action starts.
  void Attach(HWND owner) { owner_ = owner; }

  void PlaySoundAfterSave() override;
  void ExecuteAfterSave(const std::string& path) override;
  // The notification of switching to work mode 0 to 3.
  void PlayModeSound(int workMode);

 private:
  const Settings& settings_;
  std::function<bool()> oneShot_;
  std::string programDirectory_;
  HWND owner_ = nullptr;
  WindowsSoundFiles soundFiles_;
};

}  // namespace tessellum
