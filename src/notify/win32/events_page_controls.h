// The "Events and notices" page's buttons: Browse picks an audio file, Test plays the row's sound
// or runs the command. Which of the page's controls can be used follows from the record
// (DerivePageState).
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>

#include "lang/strings.h"
#include "notify/after_save.h"
#include "notify/sounds.h"
#include "notify/win32/sound_player.h"
#include "settings/settings.h"

namespace tessellum {

class EventsPageControls {
 public:
  // The settings as the page controls hold them now, read without changing the program's record.
  using SettingsReader = std::function<Settings()>;

  // What the Browse and Test buttons set off; the program's own unless a test replaces them.
  struct Actions {
    std::function<std::optional<std::string>(const std::string& filter)> chooseAudioFile;
    std::function<void(const SoundPlan&)> playSound;
    std::function<void(const ShellRequest&)> run;
  };

  EventsPageControls() = default;
  EventsPageControls(const EventsPageControls&) = delete;
  EventsPageControls& operator=(const EventsPageControls&) = delete;

  // `owner` owns the open dialog and the programs the command starts; `oneShot` says whether the
  // program was started for a single shot (the shot sound then stays the system's).
  void Attach(HWND page, HWND owner, const Strings& strings, SettingsReader readSettings,
              std::function<bool()> oneShot);
  void ReplaceActions(Actions actions) { actions_ = std::move(actions); }

  // A control of the page notified its host; true when the control is one this page handles.
  bool OnCommand(int id, int code);

 private:
  void Browse(int event);
  void TestSound(int event);
  void TestCommand();

  HWND page_ = nullptr;
  const Strings* strings_ = nullptr;
  SettingsReader readSettings_;
  std::function<bool()> oneShot_;
  Actions actions_;
  WindowsSoundFiles files_;
  std::string programDirectory_;
};

}  // namespace tessellum
