// The program: the record and its phase, and the routes between its owners (the command line's
// request, the hotkeys, the tray presence, the series, the shot in hand, the pages) for the steps
// of start-up, of a shot and of the end. The main window hands its messages here.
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
#include "app/win32/adapters.h"
#include "app/win32/command_line_request.h"
#include "app/win32/global_hotkeys.h"
#include "app/win32/main_window_presence.h"
#include "app/win32/message_boxes.h"
#include "app/win32/recent_shots_menu.h"
#include "app/win32/picture_editing.h"
#include "app/win32/screen_area_shot.h"
#include "app/win32/settings_effects.h"
#include "app/win32/settings_pages.h"
#include "app/win32/shot_editing.h"
#include "app/win32/starter_messages.h"
#include "app/win32/shot_in_hand.h"
#include "app/win32/tray_presence.h"
#include "app/win32/window_messages.h"
#include "image/image.h"
#include "capture/shot_routing.h"
#include "capture/win32/series_timer.h"
#include "capture/win32/shot_viewer.h"
#include "editor/win32/editor_window.h"
#include "lang/strings.h"
#include "notify/recent_shots.h"
#include "notify/win32/save_notifications.h"
#include "output/save_flow.h"
#include "pin/win32/pins.h"
#include "settings/autostart.h"
#include "settings/settings.h"
#include "settings/settings_ports.h"
#include "ui/window.h"

namespace tessellum {

class Program : private ActionHost, private LifecycleHost, private ProgramRun {
 public:
  // `window` is the main window, made by its owner between `ReadCommandLine` and `Start`.
  Program(HINSTANCE instance, const ui::Window& window, Adapters& adapters);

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
  void OnShowTrayIconMessage() { tray_.OnShowMessage(); }
  void OnHotkey(WPARAM identifier, LPARAM combination);
  void OnTrayMessage(WPARAM wParam, LPARAM lParam);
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
  void OnTaskbarCreated() { tray_.OnTaskbarCreated(); }

 private:
  HWND Handle() const { return window_.Handle(); }
  // A dialog or a message box of the program waits for the user: the system disables the main
  // window, which owns them all, for as long as one is open.
  bool ModalWindowOpen() const { return Handle() && !IsWindowEnabled(Handle()); }
  // Timer 4 is the settings pages' own (see SettingsPages), 1 the tray's, 7 the delay's.
  enum TimerId : UINT_PTR { kSeriesTimer = 2, kClipboardTimer = 9 };
  // Up to this long the end of the program waits for the writer to finish the shots it holds.
  static constexpr std::chrono::seconds kWriterGrace{5};

  void OpenProgramSettings();
  void ShowAboutPage();
  // Brought up from the tray or the About link, the window stops a running series first.
  void StopSeriesForWindow();
  void OnStartupTick();

  // The requests of the command line carried out, then the pages refreshed.
  void CarryOutRequests(bool openSettings);
  void ShowTrayMenu(WPARAM anchor);
  // A choice in the tray menu's recent shots.
  void CarryOutRecentShotChoice(const RecentShotChoice& choice);

  // The steps of the program's life are the program's, its hotkeys', its tray icon's, its main
  // window's, the shot in hand's, the priority's and the pages'.
  LifecycleParts Parts() { return {*this, hotkeys_, tray_, mainWindow_, shot_, priority_, pages_}; }
  // LifecycleHost: the steps of start-up and of the ends of the program.
  bool QueryIsUserAnAdmin() override;
  void LoadSettings() override;
  void SelectMainPage(MainPage page) override;
  void EnableStartupTimer() override;
  bool PreviewOrOverlayVisible() override;
  void HidePreviewWindow() override;
  void CloseViewerAndOverlay() override;
  void SaveSettings() override;
  bool ConfirmQuit() override;
  void WriteOneShotValues() override;
  void Terminate() override;

  // The settings page on its Hotkeys tab, in the window shown.
  void ShowHotkeysPage();

  // What a hotkey's press (or a requested shot's) calls for, once its own steps are taken.
  void CarryOut(const PressDecision& press);
  // The series of `kind` with its first tick at once.
  void StartSeries(CaptureKind kind);
  // The settings page, in a window shown and brought to the foreground.
  void ShowSettings();

  // ActionHost: what the actions ask of the program on their way.
  bool SeriesRunning() override { return series_.Running(); }
  void StopSeriesTimer() override;
  void DefaultBeep() override { MessageBeep(0); }
  // The program changed the record: closing writes it.
  void SettingsChanged() override { flags_.settingsSaved.Changed(); }
  // ProgramRun, and ActionHost.
  void QuitAfterOneShot() override;
  bool OneShot() override { return flags_.oneShot; }

  // A one-shot run ends with its series, unless a failed save has ended it already.
  void EndOneShotRun();

  // The View and Save buttons of the preview page (View also by a double-click on the picture).
  void ViewShot();
  // The editor opens over the shot in hand; Done makes its picture the shot in hand.
  void EditShot();
  // The tray's "Pin the clipboard image": the clipboard's picture in a pin, or why it cannot be.
  void PinClipboardPicture();
  void SaveFileDialog() { shot_.SaveFileDialog(); }
  // The preview's Pin button: the shot in hand above every window, where it was taken.
  void PinShot();
  // The editor over a pin's picture, when it is free.
  bool EditPinned(const Image& picture, const Rect& place, std::function<void(Image)> done,
                  std::function<void()> closed);

  void Quit();

  // A message box titled "Tessellum" over the main window, brought to the foreground first.
  int ShowMessage(const std::string& text, UINT flags) { return ShowProgramMessage(Handle(), text, flags); }

  HINSTANCE instance_;
  const ui::Window& window_;
  Adapters& adapters_;
  Strings& strings_ = adapters_.strings;
  ShotViewer viewer_{strings_};
  EditorWindow editor_{strings_, adapters_.fonts, settings_};
  HACCEL shortcuts_ = nullptr;

  Settings settings_;
  AppFlags flags_;
  // Where the program is in its life.
  enum class Phase {
    StartingUp,         // the start-up sequence runs: loading values only sets them
    AwaitingFirstTick,  // started; the command line's requests wait for the message loop
    Running,
    EndingOnceWritten,  // a run for one shot ends once the writer has put its files in place
    Ended,              // the window is closing for good
  };
  Phase phase_ = Phase::StartingUp;
  ChosenPriority priority_{settings_, adapters_.priority};
  TrayPresence tray_{window_, settings_, flags_, strings_};
  SeriesTimer series_{settings_, priority_, [this] { EndOneShotRun(); },
                      [this] { notifications_.SeriesStopped(shot_.WritesDone()); }};
  RecentShotList recent_{adapters_.store, adapters_.files};
  RecentShotsMenu recentMenu_{strings_, recent_};
  SaveNotifications notifications_{settings_, strings_, *this, tray_, recent_, adapters_.files.ProgramDirectory()};

  GlobalHotkeys hotkeys_{window_, settings_, flags_, strings_, pages_, tray_, [this] { ShowHotkeysPage(); }};
  SettingsEffects effects_{window_, settings_, flags_, adapters_, mainWindow_, pages_, tray_, hotkeys_, shot_,
                           messages_, [this] { return phase_ != Phase::StartingUp; }};
  SettingsPages pages_{window_, settings_, strings_, adapters_.fonts, hotkeys_.Names(), effects_.PagesHost()};
  MainWindowPresence mainWindow_{window_, settings_, pages_};
  // A run for one shot tells its starter's console what it would show in a box that only tells.
  StarterMessages messages_{window_, [this] { return flags_.oneShot; }};
  CommandLineRequest request_{window_, settings_, flags_, strings_, tray_, messages_, *this, priority_,
                              [this](const PressDecision& press) { CarryOut(press); }};
  ShotInHand shot_{settings_,        flags_,         strings_, adapters_.fonts, window_,          mainWindow_,
                   *this,            priority_,      request_.Shot(), tray_,    notifications_,   adapters_.files,
                   messages_,        series_};
  ShotEditing editing_{editor_, shot_, settings_, flags_, window_};
  // Pictures opened for editing, each in an editor of its own, never while the shot's is open.
  PictureEditing pictures_{window_,         settings_,
                           strings_,        adapters_.fonts,
                           adapters_.files, [this] { return editor_.IsOpen(); },
                           [this](const Image& picture) { shot_.CopyPicture(picture); }};
  Pins pins_{strings_,
             {[this](const Image& picture) { shot_.CopyPicture(picture); },
              [this](const Image& picture) { shot_.SaveCopyDialog(picture); },
              [this](const Image& picture, const Rect& place, std::function<void(Image)> done,
                     std::function<void()> closed) {
                return EditPinned(picture, place, std::move(done), std::move(closed));
              }}};
  ScreenAreaShot area_{window_, settings_, flags_, strings_, priority_, shot_, series_, request_.Shot(),
                       [this] { QuitAfterOneShot(); }};
};

}  // namespace tessellum
