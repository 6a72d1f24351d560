// The main window: hidden at start, owner of the tray icon, the timers and the shot in hand.
#pragma once

#include <windows.h>

#include <array>
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/actions.h"
#include "app/command_line.h"
#include "app/lifecycle.h"
#include "app/win32/main_frame.h"
#include "app/win32/message_boxes.h"
#include "app/win32/page_model.h"
#include "app/win32/shot_in_hand.h"
#include "app/exit_code.h"
#include "app/shot_delay.h"
#include "app/win32/tray_icon.h"
#include "capture/area_shot.h"
#include "capture/image.h"
#include "capture/win32/area_overlay.h"
#include "capture/win32/series_timer.h"
#include "capture/shot_routing.h"
#include "capture/win32/preview_picture.h"
#include "capture/win32/screen_capture.h"
#include "capture/win32/viewer_form.h"
#include "hotkeys/hotkey_choices.h"
#include "hotkeys/held_hotkeys.h"
#include "hotkeys/win32/hotkey_registrar.h"
#include "hotkeys/win32/layout_key_names.h"
#include "inscription/win32/watermark_page.h"
#include "notify/win32/events_page_controls.h"
#include "notify/win32/save_notifications.h"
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
#include "settings/settings_view.h"
#include "settings/win32/exchange_dialogs.h"
#include "settings/win32/ini_profile_file.h"
#include "settings/font_choice.h"
#include "ui/popup_menu.h"
#include "ui/window.h"

namespace tessellum {

// Besides its window, it is the program state that saving touches (the ports of the save flow).
class MainWindow : public ui::Window,
                   private ActionHost,
                   private AreaShotHost,
                   private MainWindowView,
                   private ProgramRun,
                   private ShotPriority,
                   private LifecycleHost,
                   private SettingsView {
 public:
  explicit MainWindow(HINSTANCE instance);

  // Creates the window and runs the start-up sequence; false when the window could not be made.
  bool Start(const std::vector<std::string>& arguments);

  // Lets the window's keyboard shortcuts and the pages' dialog keys see a message first.
  bool PreTranslate(MSG& message);

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  enum TimerId : UINT_PTR { kTrayTimer = 1, kSeriesTimer = 2, kBuildTimer = 4, kHeldKeysTimer = 5 };
  // After start-up, a run that stays builds its window's contents a part at a time while idle.
  static constexpr UINT kIdleBuildDelayMs = 500;
  static constexpr UINT kBuildPartDelayMs = 1;
  // How often a held hotkey's key is looked at until it is up.
  static constexpr UINT kHeldKeysPollMs = 15;
  // Posted by the writer's thread when a write has ended.
  static constexpr UINT kShotWrittenMessage = WM_APP + 3;
  // Up to this long the end of the program waits for the writer to finish the shots it holds.
  static constexpr std::chrono::seconds kWriterGrace{5};

  // What follows the writes that have ended, and the end of a one-shot run that waited for them.
  void OnShotsWritten();

  // The program changed the record: the controls of the fields that changed show it.
  void ShowOnPages();
  void ShowOnPages(bool everything);
  // The user's edit of a bound control wrote this field: the program follows it.
  void OnFieldEdited(const SettingField& field);
  // Ends a second start after handing its command line to the running instance.
  void CheckRunning(const std::vector<std::string>& arguments);
  // The window shown, its contents built the first time. A hidden window opens where the user is
  // (see PlaceHiddenWindow).
  void ShowMainWindow(const Rect* shotPlace = nullptr);
  // Where a hidden window opens: at its stored position when that is kept, moved onto a monitor
  // that is there; otherwise centred on the monitor of the shot it shows (`shotPlace`), else on
  // the pointer's.
  void PlaceHiddenWindow(const Rect* shotPlace);
  Rect WindowBounds() const;
  // Moves the window, keeping its size.
  void MoveMainWindowTo(const Rect& placed);
  // The furniture with the About page, made once; false when it could not be made.
  bool BuildFurniture();
  // The page of a settings tab, made once, with the furniture first.
  bool BuildPage(int tab);
  // Whatever the window shows and is not built yet: the furniture, and the active tab's page while
  // the settings are shown.
  void BuildShownParts();
  // One more part of the frame, while the program is idle.
  void BuildFramePartWhenIdle();
  // The window takes the frame's size and the furniture its texts.
  void OnFurnitureBuilt();
  // A page just built shows the record in the current language, then the steps the program took
  // on its controls before it existed.
  void OnPageBuilt(int tab);
  // A step on one page's controls: now, or once that page is built.
  // A control whose state the program sets from what it knows beyond the record (the tray option
  // locked while the settings have no hotkey, the autostart items without administrator rights).
  void EnablePageControl(int id, bool enabled);
  // Enabled states and labels as the record and those facts make them, on every page made.
  void ShowPageState();
  // A wheel turned over a page's control that has no keyboard focus scrolls the page instead of
  // changing the control (a list, a spin field, the slider) that the pointer happens to rest on.
  bool WheelScrollsPage(const MSG& message);
  // The active settings tab came into view, by a click on its tab or with the settings page.
  void OnSettingsTabShown();
  void OpenProgramSettings();
  void ShowAboutPage();
  // Brought up from the tray or the About link, the window stops a running series first.
  void StopSeriesForWindow();
  void OnStartupTick();

  // The command line's requests, of this start or handed over by a second one
  // (main_window_requests.cpp). Who waits for the result of the requested shot: this run, for its
  // exit code (no window), or a second start's window with the ticket of its hand-over.
  struct Awaiting {
    HWND secondStart = nullptr;
    std::uint32_t ticket = 0;
  };
  // Posted when a second start's requests have been taken in, to carry them out.
  static constexpr UINT kHandedOverMessage = WM_APP + 6;
  // The help, or the refusal of a switch with a bad value, is shown in the user's language and ends
  // the process before anything else is done, whether or not the program runs already.
  void AnswerHelpOrBadSwitches();
  // A second start hands its command line over and ends with the answer; it returns only when
  // the running copy does not carry out switches.
  void HandOverAndEnd(HWND running, const std::string& commandLine);
  // The requests in the order of the start-up tick: the work modes, the shot, the settings.
  void CarryOut(const StartupRequests& requests, const Awaiting& who, bool handedOver);
  void TakeRequestedShot(const StartupRequests& requests);
  // The reply to a second start's WM_COPYDATA; what it asks is carried out after the reply.
  LRESULT OnHandOver(HWND secondStart, const COPYDATASTRUCT& copy);
  void CarryOutHandedOver();
  // Another shot would meet a requested one: one waiting, under way or queued, a series, the
  // area overlay or the viewer.
  bool ShotUnderWay();
  // The requested shot has its result: whoever waits for it hears it, once.
  void SettleRequestedShot(ExitCode code);
  void AwaitedSaveEnded(SaveEnd end) override;
  // A "/delay:": the shot waits, the tray icon says for how long and its menu can cancel it.
  static constexpr UINT_PTR kDelayTimer = 7;
  static constexpr UINT kDelayTickMs = 200;
  void StartDelay(const StartupRequests& requests);
  void OnDelayTick();
  void ShowDelayTip();
  void StopDelay();
  void CancelDelayedShot();
  void OnTrayMessage(LPARAM event);
  // A control of a settings page changed.
  void OnPageCommand(int id, int code);
  void CheckFormStyle();
  void ShowTrayMenu();
  void OnCommand(int id);
  void BrowseForDirectory(int field);
  void ExportSettings();
  void ImportSettings();
  // Sizes the window around the frame's layout, keeping its place.
  void FitToFrame();

  // LifecycleHost: the steps of start-up and of the ends of the program.
  void CreateTimers() override {}
  void FillLanguageList() override {}
  bool QueryVersion(bool& isNT, int& majorVersion) override;
  bool QueryIsUserAnAdmin() override;
  void LoadSettings() override;
  void TrayIconCheckOption() override;
  void ScrollPagesToTop() override;
  void SelectMainPage(int page) override;
  void TranslateProgramInterface() override;
  void CentreMainWindow() override;
  void ApplyHotkeyChoices() override;
  void LimitAutostartChoices() override;
  void EnableStartupTimer() override;
  void CheckEmptyHotkeys() override;
  bool PreviewOrOverlayVisible() override;
  void HidePreviewWindow() override;
  bool MainWindowVisible() override;
  void HideMainWindow() override;
  void CloseViewerAndOverlay() override;
  void ShowTrayIcon(bool show) override;
  void SaveSettings() override;
  bool ConfirmQuit() override;
  void WriteOneShotValues() override;
  void Terminate() override;
  void EndSave() override { shot_.EndSave(); }
  SettingsPorts SettingsPortsBundle();

  // SettingsView: what loading, importing and the user's changes do to the window and the pages.
  WindowPosition MainWindowPosition() override;
  void SetMainWindowLeft(int left) override;
  void SetMainWindowTop(int top) override;
  void ShowFirstSettingsTab() override;
  void ShowFontList(const std::vector<std::string>& sortedFonts) override;
  void ApplyStayOnTop(bool onTop) override;
  void MarkWorkMode(int) override {}  // the Mode submenu marks the work mode as it opens
  void TrayIconOptionChanged() override;
  void HotkeyChoiceChanged(int hotkey) override;
  void HotkeyCombinationChanged(int hotkey) override;
  // The tray option forced on and locked while the settings hotkey is disabled, or unlocked.
  void ApplyTrayLock(TrayOptionLock lock);
  void OnHotkeyChoice(int hotkey);

  // The five global hotkeys: all dropped, then registered by their choices when `reg` is true.
  void RegHotKeys(bool reg) override;
  // The five choices as the hotkeys page holds them, the editors' typed combinations included.
  std::array<HotkeyChoice, 5> HotkeyChoices() const;
  void NotRegHotkeyMessage(const std::string& name);
  // Once per start: the system takes PrintScreen before the hotkey that wants it.
  void CheckPrintScreenTakeover();
  void HotKeyMessage(WPARAM identifier, LPARAM combination);
  // Lets a held hotkey act again once its key has been seen up.
  void WatchHeldKeys();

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
  void SettingsChanged() override { flags_.settingsSaved = false; }
  void PriorityChange(bool raise) override;
  void QuitEx() override;

  // AreaShotHost: the steps of an area shot around the overlay.
  AreaShotMode AreaMode() const;
  bool OpenOverlay() override;
  void OnAreaClosed(std::optional<AreaOverlay::Area> area);
  void StartAreaSeries(const Rect& area) override;
  void RouteScreenshot() override;

  // A one-shot run ends with its series, unless a failed save has ended it already.
  void EndOneShotRun();

  // The preview page with the shot waiting on it.
  void ShowPreview();

  // The View and Save buttons of the preview page (View also by a double-click on the picture).
  void PngBitBtn1Click();
  void PngBitBtn2Click();
  void SaveFileDialog();


  // The save flow's view of the program.
  void BringToForeground() override;
  bool Visible() override;
  bool SettingsPageShown() override;
  void DisablePreviewButton() override;
  void Close() override;
  bool OneShot() override;
  void RestoreNormal() override;

  void Quit();

  // A message box titled "Tessellum" over `owner` (the main window when null), brought to the
  // foreground first.
  int ShowMessage(const std::string& text, UINT flags, HWND owner = nullptr);

  HINSTANCE instance_;
  ResourceStringTable stringTable_;
  Strings strings_;
  RegistryStore store_;
  WindowsFileSystem files_;
  SystemDefaults defaults_;
  FontChoice fonts_{defaults_};
  TrayIcon tray_;
  HotkeyRegistrar hotkeys_;
  HeldHotkeys heldHotkeys_;
  MainFrame frame_;
  ViewerForm viewer_{strings_};
  UINT taskbarCreatedMessage_ = 0;
  HACCEL shortcuts_ = nullptr;
  ui::MenuPictures menuPictures_;

  Settings settings_;
  StartupRequests requests_;
  std::vector<std::string> arguments_;
  AppFlags flags_;
  bool settingsPageShown_ = false;
  std::map<int, bool> lockedControls_;  // by control id: see EnablePageControl
  // Until the start-up sequence has run.
  bool startingUp_ = true;
  // The start-up tick is posted and not yet handled; the end of the program cancels it.
  bool startupTickPending_ = false;
  // The reactions bound at the end of start-up: before them, loading values only sets them.
  bool trayOptionBound_ = false;
  bool hotkeyChoicesBound_ = false;
  SeriesTimer series_{settings_, {[this](int kind) { CreateScreenshot(kind); }, [this] { return shot_.RoomForShot(); },
                                  [this](bool raise) { PriorityChange(raise); }, [this] { EndOneShotRun(); }}};
  SaveNotifications notifications_{settings_, [this] { return flags_.oneShot; }, files_.ProgramDirectory()};
  AreaOverlay overlay_{strings_};

  LayoutKeyNames keyNames_;
  PageModel model_{settings_, keyNames_};
  WindowsProcessPriority processPriority_;
  WindowMessageBoxes settingsMessages_{*this};
  WatermarkPage watermarkPage_;
  EventsPageControls eventsPage_;
  IniProfileFiles iniFiles_;

  // A run for one shot asked to end while the writer still held shots: it ends once they are done.
  bool quitExPending_ = false;
  std::optional<Awaiting> awaited_;
  ExitCode exitCode_ = ExitCode::kDone;
  std::deque<std::pair<StartupRequests, Awaiting>> handedOver_;
  std::uint32_t lastTicket_ = 0;
  ShotDelay delay_;
  StartupRequests delayedShot_;
  // The tray icon is there for the wait only: the tray option is off, or the run is for one shot.
  bool trayShownForDelay_ = false;
  ShotInHand shot_{settings_, flags_, strings_, fonts_, *this,
                  {[this] { ShowPreview(); }, [this](bool raise) { PriorityChange(raise); }, [this] { QuitEx(); },
                   [this] { PostMessageW(Handle(), kShotWrittenMessage, 0, 0); },
                   [this](ExitCode code) { SettleRequestedShot(code); }},
                  notifications_, files_, settingsMessages_, *this, series_, *this, *this};
};

}  // namespace tessellum
