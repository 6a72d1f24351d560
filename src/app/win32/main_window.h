// The main window: hidden at start, owner of the tray icon, the timers and the shot in hand.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "app/actions.h"
#include "app/command_line.h"
#include "app/win32/main_frame.h"
#include "app/win32/message_boxes.h"
#include "app/win32/tray_icon.h"
#include "capture/area_shot.h"
#include "capture/image.h"
#include "capture/win32/area_overlay.h"
#include "capture/series.h"
#include "capture/shot_routing.h"
#include "capture/win32/preview_picture.h"
#include "capture/win32/screen_capture.h"
#include "capture/win32/viewer_form.h"
#include "hotkeys/win32/hotkey_registrar.h"
#include "hotkeys/win32/layout_key_names.h"
#include "notify/win32/sound_player.h"
#include "settings/win32/process_priority.h"
#include "lang/strings.h"
#include "lang/win32/resource_strings.h"
#include "output/save_flow.h"
#include "output/win32/picture_save_dialog.h"
#include "output/win32/windows_clock.h"
#include "output/win32/windows_files.h"
#include "settings/autostart.h"
#include "settings/settings.h"
#include "settings/settings_ports.h"
#include "settings/win32/registry_store.h"
#include "settings/win32/system_defaults.h"
#include "settings/win32/window_settings_view.h"
#include "ui/window.h"

namespace tessellum {

// Besides its window, it is the program state that saving touches (the ports of the save flow).
class MainWindow : public ui::Window,
                   private ActionHost,
                   private AreaShotHost,
                   private SeriesHost,
                   private ShotRoute,
                   private MainWindowView,
                   private SeriesState,
                   private ProgramRun,
                   private ShotPriority,
                   private ShotSound,
                   private AfterSaveAction {
 public:
  explicit MainWindow(HINSTANCE instance);

  // Creates the window and runs the start-up sequence; false when the window could not be made.
  bool Start(const std::vector<std::string>& arguments);

  // Lets the window's keyboard shortcuts and the pages' dialog keys see a message first.
  bool PreTranslate(MSG& message);

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  enum TimerId : UINT_PTR { kTrayTimer = 1, kSeriesTimer = 2, kStartupTimer = 3 };

  void LoadSettings();
  // The settings live in the page controls while the program runs: these move them to and from
  // the record around everything that reads or changes them.
  void ReadPages();
  void ShowOnPages();
  // Ends a second start after handing its command line to the running instance.
  void CheckRunning(const std::vector<std::string>& arguments);
  void SelectMainPage(int page);
  void ShowMainWindow();
  void OpenProgramSettings();
  void CenterOnScreen();
  void SaveSettings();
  SettingsPorts SettingsPortsBundle();
  void OnStartupTimer();
  void OnTrayMessage(LPARAM event);
  // A control of a settings page changed.
  void OnPageCommand(int id, int code);
  void TrayIconCheckOption();
  void CheckFormStyle();
  void ShowTrayMenu();
  void OnCommand(int id);

  // The five global hotkeys: all dropped, then registered by their choices when `reg` is true.
  void RegHotKeys(bool reg);
  void NotRegHotkeyMessage(const std::string& name);
  void HotKeyMessage(WPARAM identifier);

  // ActionHost: what the actions ask of the window.
  bool SeriesRunning() override { return series_.Running(); }
  void StartSeriesTimer(int captureKind) override;
  void StopSeriesTimer() override;
  void CreateScreenshot(int captureKind) override;
  void ChooseScreenArea() override;
  void ShowSettings() override;
  void DefaultBeep() override { MessageBeep(0); }
  void PlayModeSound(int workMode) override;
  void CheckMode() override {}
  void SettingsChanged() override { settingsSaved_ = false; }
  void PriorityChange(bool raise) override;
  void QuitEx() override;

  // AreaShotHost: the steps of an area shot around the overlay.
  AreaShotMode AreaMode() const;
  bool OpenOverlay() override;
  void OnAreaClosed(std::optional<AreaOverlay::Area> area);
  void StartAreaSeries(const Rect& area) override;
  void RouteScreenshot() override;

  // SeriesHost: the series timer of the window.
  void ArmSeriesTimer(int milliseconds) override;
  void DisarmSeriesTimer() override;
  void EndOneShotRun() override;
  void Timer2Timer();

  // ShotRoute: where a captured shot goes.
  bool CopyToClipboard() override;
  void ShowPreview() override;
  void AutosaveSerial() override;
  void PlaySoundAfterSave() override;

  // The View and Save buttons of the preview page (View also by a double-click on the picture).
  void PngBitBtn1Click();
  void PngBitBtn2Click();
  void SaveFileDialog();

  void AutosaveScreenshot() override;
  // Draws the inscription onto the shot when it is enabled.
  void IncludeInscription();
  void SaveScreenshot(const std::string& stem, int saveFormat);
  void EndSave() override;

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
  void RestoreNormal() override;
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
  HotkeyRegistrar hotkeys_;
  MainFrame frame_;
  ViewerForm viewer_{strings_};
  PreviewPicture preview_;
  UINT taskbarCreatedMessage_ = 0;
  HACCEL shortcuts_ = nullptr;

  Settings settings_;
  StartupRequests requests_;
  std::vector<std::string> arguments_;
  bool oneShot_ = false;
  bool keepRunning_ = false;
  bool settingsPageShown_ = false;
  bool settingsSaved_ = true;
  bool isWin2000OrLater_ = true;
  Series series_;
  Image screenshot_;
  AreaOverlay overlay_{strings_};

  LayoutKeyNames keyNames_;
  WindowsProcessPriority processPriority_;
  WindowsSoundFiles soundFiles_;
  WindowMessageBoxes settingsMessages_{*this};
  WindowSettingsView settingsView_{*this};
  AutostartChoice autostart_ = AutostartChoice::Disabled;
  bool isAdmin_ = false;

  WindowsClock clock_;
  WindowsPictureSaveDialog saveDialog_{*this, screenshot_};
  SaveFlow save_{settings_, screenshot_, strings_,
                 SavePorts{files_, clock_, settingsMessages_, saveDialog_, *this, *this, *this, *this, *this, *this}};
};

}  // namespace tessellum
