#include "app/win32/program.h"

#include "app/hand_over.h"
#include "app/page_state.h"
#include "app/single_instance.h"
#include "app/win32/page_values.h"
#include "app/win32/single_instance.h"
#include "app/win32/tray_menu.h"
#include "lang/text_ids.h"
#include "output/win32/stale_temporary_files.h"
#include "resource.h"
#include "settings/defaults.h"
#include "settings/load.h"
#include "settings/priority.h"
#include "settings/reactions.h"
#include "settings/save.h"
#include "settings/storage.h"
#include "settings/win32/is_admin.h"
#include "settings/win32/program_file.h"
#include "settings/work_mode.h"
#include "ui/dialog_position.h"
#include "ui/popup_menu.h"
#include "ui/text.h"

namespace tessellum {

namespace {

// How long a second start looks for the first one's marked window: 3 s in all.
constexpr int kMarkWaits = 60;
constexpr DWORD kMarkWaitMs = 50;

}  // namespace

Program::Program(HINSTANCE instance, const ui::Window& window)
    : instance_(instance), window_(window), stringTable_(instance), strings_(stringTable_) {}

void Program::ReadCommandLine(const std::vector<std::string>& arguments) {
  requests_ = ReadStartupRequests(arguments);
  arguments_ = arguments;
  // The memory of a whole-screen shot asked for on the command line is made while the window is.
  if (requests_.FullShotRequested || requests_.AreaShotRequested) shot_.PrepareFirstShot(requests_.AreaShotRequested);
}

void Program::Start() {
  ui::PlaceDialogsOfThisThread(Handle());
  series_.Attach(Handle(), kSeriesTimer);
  shot_.AttachClipboard(kClipboardTimer);
  notifications_.Attach(Handle());
  shortcuts_ = LoadAcceleratorsW(instance_, MAKEINTRESOURCEW(IDA_MAIN));
  StartUp(*this, settings_, flags_, requests_);
  // The reactions of the hotkey choices are bound only now, so that loading them did not run them.
  if (phase_ == Phase::StartingUp) phase_ = Phase::Running;
  // A start with requests asks once they have run, so that the question is in no shot of theirs.
  if (Handle() && phase_ == Phase::Running) CheckPrintScreenTakeover();
  // The window's contents are built when it is first shown, or while a run that stays waits in the
  // tray, so that the first opening finds them made; a run that ends after its shot never needs them.
  if (Handle() && !requests_.OneShot) pages_.BuildWhenIdle();
}

void Program::HandOverToRunningInstance(const std::vector<std::string>& arguments) {
  AnswerHelpOrBadSwitches();
  HWND running = nullptr;
  if (ClaimFirstInstance()) {
    running = FindOtherInstance(Handle(), kInstanceMarker);
    if (running == Handle()) return;
  } else {
    // The first start may not have marked its window yet: a moment for it.
    for (int wait = 0; wait < kMarkWaits && !running; ++wait) {
      running = FindMarkedInstance(Handle(), kInstanceMarker);
      if (!running) Sleep(kMarkWaitMs);
    }
  }
  if (running) {
    std::vector<std::string> programAndArguments = {ProgramFilePath()};
    programAndArguments.insert(programAndArguments.end(), arguments.begin(), arguments.end());
    const std::string commandLine = QuotedCommandLine(programAndArguments);
    // Switches are carried out by the running copy, without a word; the removal of the settings
    // is not, as the running copy holds them.
    if (HandsOver(requests_)) {
      HandOverAndEnd(running, commandLine);
    } else {
      SendCommandLine(running, commandLine, Handle());
    }
    ActivateOtherInstance(running);
  }
  ShowMessage(strings_.Lookup(kTextAlreadyRunning), MB_ICONERROR | MB_OK);
  // Nothing of this start is kept: no settings written, no request carried out.
  ExitProcess(0);
}

bool Program::PreTranslate(MSG& message) {
  if (!Handle() || !IsWindowVisible(Handle())) return false;
  // Enter and Esc belong to the overlay while it is shown, not to this window's shortcuts.
  if (overlay_.Visible()) return false;
  // The window's shortcuts are its own: Esc in the viewer closes the viewer, not this window.
  if (message.hwnd != Handle() && !IsChild(Handle(), message.hwnd)) return false;
  if (message.message == WM_MOUSEWHEEL) return pages_.PreTranslate(message);
  if (shortcuts_ && TranslateAcceleratorW(Handle(), shortcuts_, &message)) return true;
  return pages_.PreTranslate(message);
}

void Program::SelectMainPage(int page) {
  pages_.SelectMainPage(page);
  if (page == 1) flags_.settingsSaved = false;
}

void Program::OnFurnitureBuilt() {
  shot_.AttachPreview(pages_.PreviewControl());
  if (!settings_.Coordinates) CentreMainWindow();
}

void Program::OnEveryPartBuilt() {
  // Then the screen reader's thread makes its first, slow copies, still while the run idles: at
  // once after the start they would hold up a first opening of the settings.
  shot_.StartCaptureThread();
  // What cut writes left behind is looked for once a start that stays has nothing else to do.
  RemoveStaleTemporaryFilesInBackground(settings_);
}

RuntimeFacts Program::PageFacts() {
  return {flags_.isAdmin, pages_.Model().Autostart(), trayOptionLocked_,
          MarkUnregistered(hotkeys_.Plan(), hotkeys_.Refused())};
}

void Program::ShowFirstSettingsTab() { pages_.ShowFirstTab(); }

void Program::StopSeriesForWindow() {
  // The one stop of a series, without the end of a one-shot run: the window is wanted.
  if (series_.Running()) StopSeries(settings_.WorkMode, false, *this);
}

void Program::OpenProgramSettings() {
  SelectMainPage(1);
  if (IsWindowVisible(Handle())) return;
  // The whole stop of a series, a one-shot run's end included.
  if (series_.Running()) StopSeries(settings_.WorkMode, flags_.oneShot, *this);
  if (Handle()) ShowMainWindow();
}

void Program::ShowAboutPage() {
  SelectMainPage(2);
  if (IsWindowVisible(Handle())) return;
  StopSeriesForWindow();
  ShowMainWindow();
}

void Program::ShowOnPages() { ShowOnPages(false); }

void Program::ShowOnPages(bool everything) {
  // Once the program is closing for good, its window is gone or going.
  if (flags_.ended || !Handle()) return;
  pages_.Refresh(everything);
}

SettingsPorts Program::SettingsPortsBundle() {
  return {store_, messages_, strings_, defaults_, *this, keyNames_, ProgramFilePath()};
}

bool Program::QueryIsUserAnAdmin() { return tessellum::QueryIsUserAnAdmin(); }

void Program::LoadSettings() {
  SettingsPorts ports = SettingsPortsBundle();
  LoadRequest request{flags_.isAdmin, requests_.DeleteSettingsRequested};
  // The single-instance check runs here, once the language is known; a second start ends in it.
  auto checkRunning = [this] {
    HandOverToRunningInstance(arguments_);
    return true;
  };
  if (tessellum::LoadSettings(settings_, pages_.Model().Autostart(), request, ports, checkRunning) ==
      LoadOutcome::EndProcess) {
    ExitProcess(0);
  }
  ShowOnPages();
}

void Program::SaveSettings() {
  SettingsPorts ports = SettingsPortsBundle();
  tessellum::SaveSettings(settings_, pages_.Model().Autostart(), flags_.isAdmin, flags_.settingsSaved, ports);
}

void Program::ScrollPagesToTop() { pages_.ScrollPagesToTop(); }

void Program::TranslateProgramInterface() {
  if (flags_.ended || !Handle()) return;
  pages_.Translate();
}

void Program::LimitAutostartChoices() {
  // The items follow the rights and the choice (PageFacts).
  ShowOnPages();
}

void Program::EnableStartupTimer() {
  // Posted rather than a 1 ms timer, which the system holds back to its 10 ms minimum: a run for one
  // shot waits for nothing before its shot.
  phase_ = Phase::AwaitingFirstTick;
  PostMessageW(Handle(), kStartupTickMessage, 0, 0);
}

bool Program::PreviewOrOverlayVisible() { return viewer_.Visible() || overlay_.Visible(); }

void Program::HidePreviewWindow() {
  if (viewer_.Visible()) viewer_.Close();
}

bool Program::MainWindowVisible() { return Visible(); }

void Program::HideMainWindow() { ShowWindow(Handle(), SW_HIDE); }

void Program::CloseViewerAndOverlay() {
  if (viewer_.Visible()) viewer_.Close();
  if (overlay_.Visible()) overlay_.Cancel();
}

void Program::ShowTrayIcon(bool show) {
  if (show) {
    tray_.Show(Handle());
  } else {
    tray_.Hide();
  }
}

bool Program::ConfirmQuit() {
  return ShowMessage(strings_.Lookup(kTextConfirmQuit), MB_ICONINFORMATION | MB_YESNO) == IDYES;
}

void Program::WriteOneShotValues() { SaveOneShotValues(store_, settings_); }

void Program::Terminate() {
  KillTimer(Handle(), kTrayTimer);
  // A shot still waiting for its delay will not be taken.
  if (delay_.Waiting()) {
    StopDelay();
    SettleRequestedShot(ExitCode::kCancelled);
  }
  series_.Stop();
  // Every file announced with a sound is already in place; those still held are finished here.
  shot_.FinishWrites(kWriterGrace);
  shot_.FinishClipboardCopy();
  phase_ = Phase::Ended;
  tray_.Hide();
  DestroyWindow(Handle());
}

void Program::ShowFontList(const std::vector<std::string>& sortedFonts) {
  pages_.ShowFontList(sortedFonts);
}

void Program::ApplyStayOnTop(bool onTop) {
  settings_.StayOnTop = onTop;
  // Before the end of start-up the tray icon and the hotkeys are not there yet to be moved.
  if (!flags_.keepRunning) {
    SetWindowPos(Handle(), onTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return;
  }
  ApplyStayOnTopSetting();
}

void Program::TrayIconOptionChanged() {
  if (trayOptionBound_) ApplyTrayIconOption();
}

void Program::OnTimer(UINT_PTR id) {
  pages_.OnTimer(id);
  if (id == kDelayTimer) OnDelayTick();
  if (id == kClipboardTimer) shot_.OnClipboardTimer();
  if (id == kTrayTimer) {
    if (trayOptionBound_ && settings_.TrayIconEnabled) tray_.Show(Handle());
    RetryRefusedHotkeys();
  }
  if (id == kSeriesTimer) {
    series_.Tick(settings_, flags_.oneShot);
    if (Handle()) ShowOnPages();
  }
}

void Program::OnPageCommand(int id, int code) {
  // Putting the record into the controls makes some of them notify: that is no user's change.
  if (!pages_.Model().Refreshing() && flags_.keepRunning) pages_.OnPageCommand(id, code);
}

void Program::OnStartupTickMessage() {
  if (phase_ == Phase::AwaitingFirstTick) OnStartupTick();
}

void Program::OnShowTrayIconMessage() {
  if (settings_.TrayIconEnabled && !flags_.ended) tray_.Show(Handle());
}

bool Program::OverAboutLink(HWND control) const {
  return control == pages_.AboutLink() && IsWindowEnabled(pages_.AboutLink());
}

void Program::OnClose() {
  if (HandleCloseRequest(*this, settings_, flags_)) {
    ShutDown(*this, settings_);
    return;
  }
  // The user leaves the settings: a combination another program held may be free by now.
  RetryRefusedHotkeys();
}

std::wstring Program::EndOfSessionWaitsFor() {
  return shot_.WritesDone() ? std::wstring() : ui::Widen(strings_.Lookup(kTextSavingShots));
}

void Program::OnEndSession() { EndSession(*this, settings_, flags_); }

int Program::OnDestroy() {
  tray_.Hide();
  return ExitCodeValue(exitCode_);
}

int Program::Finish() {
  if (Handle()) {
    // A shot still owed is not taken.
    if (awaited_) SettleRequestedShot(ExitCode::kCancelled);
    if (flags_.oneShot) {
      tessellum::QuitAfterOneShot(*this, settings_, flags_);
    } else {
      EndSession(*this, settings_, flags_);
    }
    // Should an end have run already, the window goes all the same, and the icon with it.
    if (Handle()) Terminate();
  }
  if (flags_.oneShot) TellStarter(exitCode_);
  return ExitCodeValue(exitCode_);
}

void Program::OnTaskbarCreated() {
  if (tray_.Visible()) tray_.Show(Handle());
}

void Program::OnStartupTick() {
  phase_ = Phase::Running;
  CarryOut(requests_, Awaiting{}, false);
  if (Handle() && !flags_.ended) CheckPrintScreenTakeover();
}

void Program::OnFieldEdited(const SettingField& field) {
  if (field.key == SettingKey::Language) {
    // The whole interface changes language at once; the lists keep their selections.
    strings_.SetLanguage(settings_.Language);
    TranslateProgramInterface();
  }
  ReactToChange(field, settings_, *this, ReadPhase::Import);
}

void Program::ApplyTrayIconOption() {
  trayOptionBound_ = true;
  if (settings_.TrayIconEnabled) {
    // At start-up the icon follows the hotkeys: a shell may take a while to add it (under Wine
    // about 45 ms), and the hotkeys are what the user waits for.
    if (phase_ == Phase::StartingUp) {
      PostMessageW(Handle(), kShowTrayIconMessage, 0, 0);
    } else {
      tray_.Show(Handle());
    }
  } else {
    tray_.Hide();
  }
  FollowTrayTimer();
}

void Program::ApplyStayOnTopSetting() {
  // The tray icon and the hotkeys belong to the window: they are taken off around the change.
  if (settings_.TrayIconEnabled) tray_.Hide();
  SetHotkeysRegistered(false);
  SetWindowPos(Handle(), settings_.StayOnTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  if (settings_.TrayIconEnabled) tray_.Show(Handle());
  SetHotkeysRegistered(true);
}

void Program::OnTrayMessage(LPARAM event) {
  // A run for one shot has an icon only while its shot waits, and its menu only cancels it.
  if (flags_.oneShot) {
    if (event == WM_RBUTTONDOWN) ShowTrayMenu();
    return;
  }
  if (ModalWindowOpen()) {
    // Nothing may change or end under a dialog that waits for the user: it is brought forward.
    if (event == WM_LBUTTONDBLCLK || event == WM_RBUTTONDOWN) SetForegroundWindow(GetLastActivePopup(Handle()));
    return;
  }
  if (event == WM_LBUTTONDBLCLK) {
    if (IsWindowVisible(Handle())) {
      ShowWindow(Handle(), SW_HIDE);
      return;
    }
    StopSeriesForWindow();
    ShowMainWindow();
    SelectMainPage(1);
  } else if (event == WM_RBUTTONDOWN) {
    // The focus leaves the Main page's controls, which the menu's mode items may change.
    if (IsWindowVisible(Handle()) && pages_.SettingsPageShown() && pages_.ActiveTab() == 0) pages_.MoveFocusToTabs();
    ShowTrayMenu();
  }
}

void Program::ShowTrayMenu() {
  ui::TrackPopupMenuAtCursor(Handle(), flags_.oneShot ? BuildCancelShotMenu(strings_)
                                                      : BuildTrayMenu(strings_, settings_.WorkMode, menuPictures_,
                                                                      delay_.Waiting(), series_.Running()));
}

void Program::OnCommand(int id) {
  switch (id) {
    case IDM_TRAY_SETTINGS:
    case IDM_SHOW_SETTINGS:
    case IDC_SETTINGS_PAGE_BUTTON:
      OpenProgramSettings();
      break;
    case IDM_SHOW_PREVIEW:
    case IDC_PREVIEW_PAGE_BUTTON:
      if (pages_.PreviewButtonEnabled()) {
        SelectMainPage(0);
      } else {
        MessageBeep(0);
      }
      break;
    case IDC_PREVIEW_VIEW_BUTTON:
      ViewShot();
      break;
    case IDC_PREVIEW_SAVE_BUTTON:
      SaveShotAs();
      break;
    case IDM_TRAY_ABOUT:
    case IDM_SHOW_ABOUT:
    case IDC_HEADER_ABOUT_LINK:
      ShowAboutPage();
      break;
    case IDM_CLOSE_WINDOW:
    case IDC_CLOSE_BUTTON:
      SendMessageW(Handle(), WM_CLOSE, 0, 0);
      break;
    case IDM_TRAY_QUIT:
    case IDM_QUIT:
    case IDC_QUIT_BUTTON:
      Quit();
      break;
    case IDM_TRAY_CANCEL_SHOT:
      CancelDelayedShot();
      break;
    case IDM_TRAY_STOP_SERIES:
      // As any hotkey stops it: the beep, the priority, and the end of a run for one shot.
      if (series_.Running()) StopSeries(settings_.WorkMode, flags_.oneShot, *this);
      break;
    default:
      if (id >= IDM_TRAY_MODE0 && id <= IDM_TRAY_MODE0 + 3) {
        settings_.WorkMode = id - IDM_TRAY_MODE0;
        flags_.settingsSaved = false;
      }
      break;
  }
  if (Handle()) ShowOnPages();
}

void Program::StartSeriesTimer(CaptureKind kind) {
  // A series keeps a run for one shot going: its shots are read on the capture thread too.
  shot_.StartCaptureThread();
  shot_.ForgetSeriesFrame();
  series_.Start(kind);
}

void Program::StopSeriesTimer() {
  series_.Stop();
  // Stopped before its first shot, a requested series has taken none.
  if (shot_.Requested()) SettleRequestedShot(ExitCode::kCancelled);
}

void Program::EndOneShotRun() {
  // A failed save may have ended the run already, inside the last shot.
  if (flags_.keepRunning) QuitAfterOneShot();
}

void Program::ChooseScreenArea() { tessellum::ChooseScreenArea(AreaMode(), *this); }

AreaShotMode Program::AreaMode() const {
  // An area for a target file is one shot of its own, ended as in work mode 1.
  return {shot_.HasTarget() ? StoredWorkMode(WorkMode::kAutosave) : settings_.WorkMode, flags_.oneShot,
          settings_.PriorityChange && settings_.PriorityAutoChange};
}

bool Program::OpenOverlay() {
  Image frozen;
  Rect place;
  const bool opened = shot_.CaptureDesktop(frozen, place) &&
                      overlay_.Open(
                          Handle(), std::move(frozen), place,
                          [this](std::optional<AreaOverlay::Area> area) { OnAreaClosed(std::move(area)); },
                          {settings_.OverlayDimming, settings_.OverlayLoupe});
  if (!opened && shot_.Requested()) SettleRequestedShot(ExitCode::kCaptureFailed);
  return opened;
}

void Program::OnAreaClosed(std::optional<AreaOverlay::Area> area) {
  if (area) {
    shot_.TakeArea(std::move(area->image), area->rect);
    AreaTaken(area->rect, AreaMode(), *this);
  } else {
    const AreaShotMode mode = AreaMode();
    if (shot_.Requested()) SettleRequestedShot(ExitCode::kCancelled);
    AreaCancelled(mode, *this);
  }
  if (Handle()) ShowOnPages();
}

void Program::StartAreaSeries(const Rect& area) {
  // The series of work mode 2 starts on the confirmation of its area, the shot in hand first.
  shot_.StartCaptureThread();
  shot_.ForgetSeriesFrame();
  series_.StartArea(area, settings_);
}

void Program::RouteScreenshot() {
  // An area shot goes where every shot goes.
  shot_.Route();
}

void Program::ShowSettings() {
  SelectMainPage(1);
  ShowMainWindow();
}

void Program::PlayModeSound(int workMode) {
  notifications_.PlayModeSound(workMode);
}

void Program::SetPriorityRaised(bool raise) {
  tessellum::SetPriorityRaised(raise, settings_, processPriority_);
}

void Program::CreateScreenshot(CaptureKind kind) { shot_.Take(kind, series_.Area()); }

void Program::TellCopyRefused() {
  // Until the program has notices of its own: the warning sound, and a balloon at the tray icon
  // when there is one.
  MessageBeep(MB_ICONWARNING);
  if (tray_.Visible()) tray_.ShowBalloon(ui::Widen(strings_.Lookup(kTextCopyRefused)));
}

void Program::ShowRefusedShot() {
  ShowMessage(strings_.Lookup(kTextClipboardOnlyRefused), MB_ICONWARNING | MB_OK);
  if (flags_.ended || !Handle()) return;
  if (flags_.oneShot) {
    // The run stays for the shot, as one of work mode 0 does; its exit code is told already.
    flags_.oneShot = false;
    ApplyTrayIconOption();
  }
  ShowPreview();
}

void Program::ClipboardCopyEnded() {
  if (phase_ == Phase::EndingOnceWritten) PostMessageW(Handle(), kShotWrittenMessage, 0, 0);
}

void Program::ShowPreview() {
  SelectMainPage(0);
  pages_.EnablePreviewButton(true);
  ShowMainWindow(&shot_.ShotPlace());
}

void Program::ViewShot() {
  if (viewer_.Visible()) return;
  // Made the first time it is needed, then only hidden between viewings.
  if (!viewer_.Handle() && !viewer_.Create()) return;
  viewer_.ShowPicture(shot_.Shot(), shot_.ShotPlace());
}

void Program::SaveShotAs() { SaveFileDialog(); }

void Program::SaveFileDialog() {
  shot_.SaveFileDialog();
  ShowOnPages();
}

void Program::BringToForeground() { SetForegroundWindow(Handle()); }

bool Program::Visible() { return IsWindowVisible(Handle()) != FALSE; }

bool Program::SettingsPageShown() { return pages_.SettingsPageShown(); }

void Program::DisablePreviewButton() { pages_.EnablePreviewButton(false); }

void Program::Close() { SendMessageW(Handle(), WM_CLOSE, 0, 0); }

bool Program::OneShot() { return flags_.oneShot; }

void Program::RestoreNormal() { SetPriorityRaised(false); }

int Program::ShowMessage(const std::string& text, UINT flags, HWND owner) {
  if (!owner) owner = Handle();
  SetForegroundWindow(owner);
  return MessageBoxW(owner, ui::Widen(text).c_str(), L"Tessellum", flags | MB_SETFOREGROUND | MB_TOPMOST);
}

void Program::Quit() { tessellum::Quit(*this, settings_, flags_); }

void Program::QuitAfterOneShot() {
  // A run for one shot ends only once its files are written and their messages were shown, and its
  // copy to the clipboard has gone through or been given up.
  if (!shot_.WritesDone() || shot_.ClipboardCopyWaiting()) {
    phase_ = Phase::EndingOnceWritten;
    return;
  }
  if (phase_ == Phase::EndingOnceWritten) phase_ = Phase::Running;
  tessellum::QuitAfterOneShot(*this, settings_, flags_);
}

void Program::OnShotsWritten() {
  if (flags_.ended) return;
  shot_.DeliverResults();
  if (phase_ == Phase::EndingOnceWritten && shot_.WritesDone() && !shot_.ClipboardCopyWaiting()) QuitAfterOneShot();
  // The counters and a fallen-back folder may have changed.
  if (Handle()) ShowOnPages();
}

}  // namespace tessellum
