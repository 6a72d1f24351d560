// The life of the process: the start-up sequence of the main window, the close request, Quit, the
// end of the Windows session and the end of a one-shot run.
#pragma once

#include "app/command_line.h"
#include "lang/main_page.h"
#include "output/save_ports.h"
#include "settings/priority.h"
#include "settings/settings.h"
#include "settings/settings_saved.h"
#include "settings/settings_view.h"

namespace tessellum {

// The process-wide flags, touched only on the user-interface thread.
struct AppFlags {
  bool oneShot = false;
  // Whether closing has settings to write: told of every change and every store of the record.
  SettingsSaved settingsSaved;
  bool keepRunning = false;
  bool isAdmin = true;
  // The program is closing for good: nothing may run its ends again or touch the window.
  bool ended = false;
};

// Port: each step of the main window's life that reaches beyond the rules.
class LifecycleHost {
 public:
  virtual ~LifecycleHost() = default;

  // Start-up.
  virtual bool QueryIsUserAnAdmin() = 0;
  // Loads the settings; this also picks the language, ends a second instance and serves the
  // removal request.
  virtual void LoadSettings() = 0;
  virtual void SelectMainPage(MainPage page) = 0;
  virtual void EnableStartupTimer() = 0;

  // Closing and ending.
  virtual bool PreviewOrOverlayVisible() = 0;
  virtual void HidePreviewWindow() = 0;
  virtual void CloseViewerAndOverlay() = 0;
  virtual void SaveSettings() = 0;  // writes everything unless the settings are saved already
  virtual bool ConfirmQuit() = 0;   // the question 825; true for Yes
  virtual void WriteOneShotValues() = 0;
  virtual void Terminate() = 0;
};

// Port: the hotkeys' steps in the life of the program.
class LifecycleHotkeys {
 public:
  virtual ~LifecycleHotkeys() = default;
  // The tray option locked on while the settings hotkey is disabled.
  virtual void ApplyHotkeyChoices() = 0;
  // All dropped, then registered by their choices when `reg` is true.
  virtual void SetHotkeysRegistered(bool reg) = 0;
  // A User-defined choice without a combination is unticked as the window closes.
  virtual void DropEmptyUserHotkeys() = 0;
};

// Port: the tray icon's steps in the life of the program.
class LifecycleTray {
 public:
  virtual ~LifecycleTray() = default;
  // The icon follows its option from now on.
  virtual void ApplyTrayIconOption() = 0;
  virtual void ShowTrayIcon(bool show) = 0;
};

// Port: the main window's steps in the life of the program, besides those of a save (shown or
// not, the Preview button).
class LifecycleWindow : public MainWindowView {
 public:
  // Centred on the monitor under the pointer.
  virtual void CentreMainWindow() = 0;
  virtual void HideMainWindow() = 0;
};

// Port: the shot in hand's step as the window closes.
class LifecycleShot {
 public:
  virtual ~LifecycleShot() = default;
  // A manual save under way is given up.
  virtual void EndSave() = 0;
};

// Who takes the steps of the program's life: the program, its hotkeys, its tray icon, its main
// window, the shot in hand, the priority it shoots at and the settings pages.
struct LifecycleParts {
  LifecycleHost& host;
  LifecycleHotkeys& hotkeys;
  LifecycleTray& tray;
  LifecycleWindow& window;
  LifecycleShot& shot;
  ShootingPriority& priority;
  SettingsPagesView& pages;
};

// The start-up sequence, in its order.
void StartUp(const LifecycleParts& parts, Settings& settings, AppFlags& flags,
             const StartupRequests& requests);

// The close request: returns whether the window may really close (only when the program ends).
bool HandleCloseRequest(const LifecycleParts& parts, const Settings& settings, AppFlags& flags);

// The window closes for good.
void ShutDown(const LifecycleParts& parts, const Settings& settings);

// Quit from the tray, the button or Ctrl+Q.
void Quit(const LifecycleParts& parts, const Settings& settings, AppFlags& flags);

// The end of the Windows session: never refused, everything written.
void EndSession(const LifecycleParts& parts, const Settings& settings, AppFlags& flags);

// The end of a run started for one shot: only the work mode and the counters are written.
void QuitAfterOneShot(const LifecycleParts& parts, const Settings& settings, AppFlags& flags);

}  // namespace tessellum
