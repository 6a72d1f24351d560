// The program: the record and its phase, the hotkeys, the tray icon, the series, the shot in hand
// and the steps of start-up and of the end. The main window hands its messages here.
#pragma once

#include <windows.h>

#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "app/actions.h"
#include "app/command_line.h"
#include "app/exit_code.h"
#include "app/lifecycle.h"
#include "app/shot_delay.h"
#include "app/win32/message_boxes.h"
#include "app/win32/settings_pages.h"
#include "app/win32/starter_messages.h"
#include "app/win32/shot_in_hand.h"
#include "app/win32/tray_icon.h"
#include "app/win32/window_messages.h"
#include "capture/area_shot.h"
#include "image/image.h"
#include "capture/shot_routing.h"
#include "capture/win32/area_overlay.h"
#include "capture/win32/series_timer.h"
#include "capture/win32/shot_viewer.h"
#include "hotkeys/hotkey_choices.h"
#include "hotkeys/win32/hotkey_registrar.h"
#include "hotkeys/win32/keyboard_watch.h"
#include "hotkeys/win32/layout_key_names.h"
#include "lang/strings.h"
#include "lang/win32/resource_strings.h"
#include "notify/win32/save_notifications.h"
#include "output/save_flow.h"
#include "output/win32/windows_files.h"
#include "settings/autostart.h"
#include "settings/font_choice.h"
#include "settings/settings.h"
#include "settings/settings_ports.h"
#include "settings/settings_view.h"
#include "settings/win32/process_priority.h"
#include "settings/win32/registry_store.h"
#include "settings/win32/system_defaults.h"
#include "ui/popup_menu.h"
#include "ui/window.h"

namespace tessellum {

class Program : private ActionHost,
                private AreaShotHost,
                private ShotHost,
                private SeriesShots,
                private LifecycleHost,
                private SettingsView,
                private SettingsPagesHost {
 public:
  // `window` is the main window, made by its owner between `ReadCommandLine` and `Start`.
  Program(HINSTANCE instance, const ui::Window& window);

  // Before the window is made: the command line read, a requested shot's memory made meanwhile.
  void ReadCommandLine(const std::vector<std::string>& arguments);
  // The start-up sequence, once the window is there.
  void Start();

  // The main window's messages, as its message switch hands them over.
  bool PreTranslate(MSG& message);
  void OnTimer(UINT_PTR id);
  // Whatever a message changed, the settings pages show it, in this one place.
  void AfterMessage();
  // What follows the writes that have ended, and the end of a one-shot run that waited for them.
  void OnShotsWritten();
  void OnStartupTickMessage();
  // The reply to a second start's WM_COPYDATA; what it asks is carried out after the reply.
  LRESULT OnHandOver(HWND secondStart, const COPYDATASTRUCT* copy);
  void CarryOutHandedOver();
  void OnShowTrayIconMessage();
  void OnHotkey(WPARAM identifier, LPARAM combination);
  void OnTrayMessage(LPARAM event);
  void OnCommand(int id);
  void OnClipboardMessage(UINT message, WPARAM wParam) { shot_.OnClipboardMessage(message, wParam); }
  // A double-click on the preview's picture opens the viewer, as its View button does.
  void OnPreviewDoubleClick() { ViewShot(); }
  bool OverAboutLink(HWND control) const;
  void OnNotify(const NMHDR& header) { pages_.OnNotify(header); }
  void OnDpiChanged(int dpi, const RECT& suggested) { pages_.OnDpiChanged(dpi, suggested); }
  void OnClose();
  // Why the end of the session should wait, when shots are still being written; empty otherwise.
  std::wstring EndOfSessionWaitsFor();
  void OnEndSession();
  // The window is destroyed: the exit code of the process.
  int OnDestroy();
  // The message loop has ended: the program ends now if it has not (see MainWindow::Finish).
  int Finish();
  // A restarted shell has forgotten our icon.
  void OnTaskbarCreated();

 private:
  HWND Handle() const { return window_.Handle(); }
  // A dialog or a message box of the program waits for the user: the system disables the main
  // window, which owns them all, for as long as one is open.
  bool ModalWindowOpen() const { return Handle() && !IsWindowEnabled(Handle()); }
  // Timer 4 is the settings pages' own (see SettingsPages).
  enum TimerId : UINT_PTR { kTrayTimer = 1, kSeriesTimer = 2, kClipboardTimer = 9 };
  static constexpr UINT kTrayTimerMs = 60000;
  // Up to this long the end of the program waits for the writer to finish the shots it holds.
  static constexpr std::chrono::seconds kWriterGrace{5};

  // SettingsPagesHost: what the pages ask of the program.
  void OnFieldEdited(const SettingField& field) override;
  RuntimeFacts PageFacts() override;
  void OnFurnitureBuilt() override;
  void OnEveryPartBuilt() override;
  // Ends a second start after handing its command line to the running instance.
  void HandOverToRunningInstance(const std::vector<std::string>& arguments);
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
  void OpenProgramSettings();
  void ShowAboutPage();
  // Brought up from the tray or the About link, the window stops a running series first.
  void StopSeriesForWindow();
  void OnStartupTick();

  // The command line's requests, of this start or handed over by a second one
  // (program_requests.cpp). Who waits for the result of the requested shot: this run, for its
  // exit code (no window), or a second start's window with the ticket of its hand-over.
  struct Awaiting {
    HWND secondStart = nullptr;
    std::uint32_t ticket = 0;
  };
  // The help, or the refusal of a switch with a bad value, is shown in the user's language and ends
  // the process before anything else is done, whether or not the program runs already.
  void AnswerHelpOrBadSwitches();
  // A second start hands its command line over and ends with the answer; it returns only when
  // the running copy does not carry out switches.
  void HandOverAndEnd(HWND running, const std::string& commandLine);
  // A start for a shot that failed says why on the console it was started from, if it has one
  // and has not been told by a message already.
  void TellStarter(ExitCode code);
  // The requests in the order of the start-up tick: the work modes, the shot, the settings.
  void CarryOut(const StartupRequests& requests, const Awaiting& who, bool handedOver);
  void TakeRequestedShot(const StartupRequests& requests);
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
  void ApplyStayOnTopSetting();
  void ShowTrayMenu();

  // LifecycleHost: the steps of start-up and of the ends of the program.
  bool QueryIsUserAnAdmin() override;
  void LoadSettings() override;
  void ApplyTrayIconOption() override;
  void ScrollPagesToTop() override;
  void SelectMainPage(MainPage page) override;
  void TranslateProgramInterface() override;
  void CentreMainWindow() override;
  void ApplyHotkeyChoices() override;
  void EnableStartupTimer() override;
  void DropEmptyUserHotkeys() override;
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
  SettingsPorts SettingsPortsBundle() override;

  // SettingsView: what loading, importing and the user's changes do to the window and the pages.
  WindowPosition MainWindowPosition() override;
  void SetMainWindowLeft(int left) override;
  void SetMainWindowTop(int top) override;
  void ShowFirstSettingsTab() override;
  void ShowFontList(const std::vector<std::string>& sortedFonts) override;
  void ApplyStayOnTop(bool onTop) override;
  void TrayIconOptionChanged() override;
  void HotkeyChoiceChanged(int hotkey) override;
  void HotkeyCombinationChanged(int hotkey) override;
  // The tray option forced on and locked while the settings hotkey is disabled, or unlocked.
  void ApplyTrayLock(TrayOptionLock lock);
  void OnHotkeyChoice(int hotkey);

  // The five global hotkeys: all dropped, then registered by their choices when `reg` is true.
  void SetHotkeysRegistered(bool reg) override;
  // The five choices as the hotkeys page holds them, the editors' typed combinations included.
  std::array<HotkeyChoice, 5> HotkeyChoices() const;
  void ReportHotkeyNotRegistered(const std::string& name);
  // The hotkeys another program held when they were registered, tried again without a word; the
  // Hotkeys page shows which are still missing.
  void RetryRefusedHotkeys();
  // The tray timer runs while the icon is wanted, to add it again, and while a hotkey is refused,
  // to try it again.
  void FollowTrayTimer();
  // Once per start: the system takes PrintScreen before the hotkey that wants it.
  void CheckPrintScreenTakeover();

  // ActionHost: what the actions ask of the window.
  bool SeriesRunning() override { return series_.Running(); }
  void StartSeriesTimer(CaptureKind kind) override;
  void StopSeriesTimer() override;
  void CreateScreenshot(CaptureKind kind) override;
  void ChooseScreenArea() override;
  void ShowSettings() override;
  void DefaultBeep() override { MessageBeep(0); }
  void PlayModeSound(int workMode) override;
  // The program changed the record: closing writes it.
  void SettingsChanged() override { flags_.settingsSaved.Changed(); }
  void SetPriorityRaised(bool raise) override;
  void QuitAfterOneShot() override;

  // AreaShotHost: the steps of an area shot around the overlay.
  AreaShotMode AreaMode() const;
  bool OpenOverlay() override;
  void OnAreaClosed(std::optional<AreaOverlay::Area> area);
  void StartAreaSeries(const Rect& area) override;
  void RouteScreenshot() override;

  // SeriesShots: a one-shot run ends with its series, unless a failed save has ended it already.
  void EndOneShotRun() override;
  bool RoomForShot() override { return shot_.RoomForShot(); }

  // ShotHost: the preview page with the shot waiting on it, and the ends of a shot.
  void ShowPreview() override;
  void ResultWaiting() override { PostMessageW(Handle(), kShotWrittenMessage, 0, 0); }
  void RequestedShotEnded(ExitCode code) override { SettleRequestedShot(code); }
  void TellCopyRefused() override;
  void ShowRefusedShot() override;
  void ClipboardCopyEnded() override;

  // The View and Save buttons of the preview page (View also by a double-click on the picture).
  void ViewShot();
  void SaveShotAs();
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
  const ui::Window& window_;
  ResourceStringTable stringTable_;
  Strings strings_;
  RegistryStore store_;
  WindowsFileSystem files_;
  SystemDefaults defaults_;
  FontChoice fonts_{defaults_};
  TrayIcon tray_;
  HotkeyRegistrar hotkeys_;
  KeyboardWatch keyboardWatch_;  // under Wine only
  ShotViewer viewer_{strings_};
  HACCEL shortcuts_ = nullptr;
  ui::MenuPictures menuPictures_;

  Settings settings_;
  StartupRequests requests_;
  std::vector<std::string> arguments_;
  AppFlags flags_;
  // Held while the settings hotkey is disabled: see RuntimeFacts.
  bool trayOptionLocked_ = false;
  // Where the program is in its life.
  enum class Phase {
    StartingUp,         // the start-up sequence runs: loading values only sets them
    AwaitingFirstTick,  // started; the command line's requests wait for the message loop
    Running,
    EndingOnceWritten,  // a run for one shot ends once the writer has put its files in place
    Ended,              // the window is closing for good
  };
  Phase phase_ = Phase::StartingUp;
  // The tray icon follows its option from the start-up step that shows it; a run for one shot
  // outside manual mode never has one.
  bool trayOptionBound_ = false;
  SeriesTimer series_{settings_, *this};
  SaveNotifications notifications_{settings_, *this, files_.ProgramDirectory()};
  AreaOverlay overlay_{strings_};

  LayoutKeyNames keyNames_;
  SettingsPages pages_{window_, settings_, strings_, fonts_, keyNames_, *this};
  WindowsProcessPriority processPriority_;
  // A run for one shot tells its starter's console what it would show in a box that only tells.
  StarterMessages messages_{window_, [this] { return flags_.oneShot; }};

  std::optional<Awaiting> awaited_;
  ExitCode exitCode_ = ExitCode::kDone;
  std::deque<std::pair<StartupRequests, Awaiting>> handedOver_;
  std::uint32_t lastTicket_ = 0;
  ShotDelay delay_;
  StartupRequests delayedShot_;
  // The tray icon is there for the wait only: the tray option is off, or the run is for one shot.
  bool trayShownForDelay_ = false;
  ShotInHand shot_{settings_, flags_, strings_, fonts_, window_,
                  *this, notifications_, files_, messages_, series_};
};

}  // namespace tessellum
