// The main window: hidden at start, owner of the tray icon, the timers and the shot in hand.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/win32/tray_icon.h"
#include "capture/image.h"
#include "capture/win32/screen_capture.h"
#include "lang/strings.h"
#include "lang/win32/resource_strings.h"
#include "output/save_flow.h"
#include "output/win32/message_boxes.h"
#include "output/win32/picture_save_dialog.h"
#include "output/win32/windows_clock.h"
#include "output/win32/windows_files.h"
#include "settings/settings.h"
#include "settings/win32/registry_store.h"
#include "settings/win32/system_defaults.h"
#include "ui/window.h"

namespace tessellum {

// Besides its window, it is the program state that saving touches (the ports of the save flow).
class MainWindow : public ui::Window,
                   private MainWindowView,
                   private SeriesState,
                   private ProgramRun,
                   private ProcessPriority,
                   private ShotSound,
                   private AfterSaveAction {
 public:
  explicit MainWindow(HINSTANCE instance);

  // Creates the window and runs the start-up sequence; false when the window could not be made.
  bool Start(const std::vector<std::string>& arguments);

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  enum TimerId : UINT_PTR { kTrayTimer = 1, kSeriesTimer = 2, kStartupTimer = 3 };

  void LoadSettings();
  void OnStartupTimer();
  void OnTrayMessage(LPARAM event);
  void ShowTrayMenu();
  void OnCommand(int id);

  void MainActions(int actionId);
  void CreateScreenshot(int captureKind);
  void AutosaveScreenshot();
  void SaveScreenshot(const std::string& stem, int saveFormat);
  void EndSave();

  // The save flow's view of the program.
  void BringToForeground() override;
  bool Visible() override;
  bool SettingsPageShown() override;
  void DisablePreviewButton() override;
  void Close() override;
  bool TimerEnabled() override;
  void DisableTimer() override;
  int Counter() override;
  bool OneShot() override;
  void QuitEx() override;
  void RestoreNormal() override;
  void PlaySoundAfterSave() override;
  void ExecuteAfterSave(const std::string& path) override;

  void Quit();
  void EndProgram();

  // A message box titled "Tessellum" over the main window, brought to the foreground first.
  int ShowMessage(const std::string& text, UINT flags);

  HINSTANCE instance_;
  ResourceStringTable stringTable_;
  Strings strings_;
  GdiScreen screen_;
  RegistryStore store_;
  WindowsFileSystem files_;
  SystemDefaults defaults_;
  TrayIcon tray_;
  UINT taskbarCreatedMessage_ = 0;

  Settings settings_;
  StartupRequests requests_;
  bool oneShot_ = false;
  bool keepRunning_ = false;
  bool settingsSaved_ = true;
  bool isWin2000OrLater_ = true;
  Image screenshot_;

  WindowsClock clock_;
  WindowsMessageBoxes saveBoxes_{*this};
  WindowsPictureSaveDialog saveDialog_{*this};
  SaveFlow save_{settings_, screenshot_, strings_,
                 SavePorts{files_, clock_, saveBoxes_, saveDialog_, *this, *this, *this, *this, *this, *this}};
};

}  // namespace tessellum
