#include "app/win32/program.h"

#include "app/page_state.h"
#include "app/win32/page_values.h"
#include "lang/text_ids.h"
#include "notify/win32/shell_runner.h"
#include "output/win32/clipboard_text.h"
#include "output/win32/clipboard_picture.h"
#include "output/win32/picture_file_read.h"
#include "page_ids.h"
#include "resource.h"
#include "settings/defaults.h"
#include "settings/registry_load.h"
#include "settings/priority.h"
#include "settings/registry_save.h"
#include "settings/value_transfer.h"
#include "settings/win32/is_admin.h"
#include "settings/work_mode.h"
#include "ui/dialog_position.h"
#include "ui/popup_menu.h"
#include "ui/text.h"

namespace tessellum {

Program::Program(HINSTANCE instance, const ui::Window& window, Adapters& adapters)
    : instance_(instance), window_(window), adapters_(adapters) {}

void Program::ReadCommandLine(const std::vector<std::string>& arguments) {
  request_.Read(arguments);
  const StartupRequests& requests = request_.Requests();
  // The memory of a whole-screen shot asked for on the command line is made while the window is.
  if (requests.FullShotRequested || requests.AreaShotRequested) shot_.PrepareFirstShot(requests.AreaShotRequested);
}

void Program::Start() {
  ui::PlaceDialogsOfThisThread(Handle());
  series_.Attach(Handle(), kSeriesTimer, shot_);
  shot_.AttachClipboard(kClipboardTimer);
  shot_.AttachEditor(editing_);
  notifications_.Attach(Handle());
  shortcuts_ = LoadAcceleratorsW(instance_, MAKEINTRESOURCEW(IDA_MAIN));
  request_.OnEditPicture([this](std::optional<Image> picture, const std::string& path) {
    if (picture) {
      pictures_.OpenPicture(std::move(*picture), path);
    } else {
      pictures_.OpenFile(path);
    }
  });
  editor_.SetPin([this](Image picture) { pins_.Open(std::move(picture), std::nullopt); });
  StartUp(Parts(), settings_, flags_, request_.Requests());
  tray_.StartUpEnded();
  // The reactions of the hotkey choices are bound only now, so that loading them did not run them.
  if (phase_ == Phase::StartingUp) phase_ = Phase::Running;
  // A start with requests asks once they have run, so that the question is in no shot of theirs.
  if (Handle() && phase_ == Phase::Running) hotkeys_.CheckPrintScreenTakeover();
  // The window's contents are built when it is first shown, or while a run that stays waits in the
  // tray, so that the first opening finds them made; a run that ends after its shot never needs them.
  if (Handle() && !request_.Requests().OneShot) pages_.BuildWhenIdle();
}

bool Program::PreTranslate(MSG& message) {
  if (!Handle() || !IsWindowVisible(Handle())) return false;
  // Enter and Esc belong to the overlay while it is shown, not to this window's shortcuts.
  if (area_.Visible()) return false;
  // The window's shortcuts are its own: Esc in the viewer closes the viewer, not this window.
  if (message.hwnd != Handle() && !IsChild(Handle(), message.hwnd)) return false;
  if (message.message == WM_MOUSEWHEEL) return pages_.PreTranslate(message);
  if (shortcuts_ && TranslateAcceleratorW(Handle(), shortcuts_, &message)) return true;
  return pages_.PreTranslate(message);
}

void Program::SelectMainPage(MainPage page) {
  pages_.SelectMainPage(page);
  // The settings page is where the user changes the record: once it is shown, closing writes it.
  if (page == MainPage::kSettings) SettingsChanged();
}

void Program::StopSeriesForWindow() {
  // The one stop of a series, without the end of a one-shot run: the window is wanted.
  if (series_.Running()) StopSeries(WorkModeOf(settings_), false, *this, priority_);
}

void Program::OpenProgramSettings() {
  SelectMainPage(MainPage::kSettings);
  if (IsWindowVisible(Handle())) return;
  // The whole stop of a series, a one-shot run's end included.
  if (series_.Running()) StopSeries(WorkModeOf(settings_), flags_.oneShot, *this, priority_);
  if (Handle()) mainWindow_.Show();
}

void Program::ShowAboutPage() {
  SelectMainPage(MainPage::kAbout);
  if (IsWindowVisible(Handle())) return;
  StopSeriesForWindow();
  mainWindow_.Show();
}

void Program::AfterMessage() {
  // Once the program is closing for good, its window is gone or going.
  if (flags_.ended || !Handle()) return;
  pages_.AfterMessage();
  tray_.AfterMessage();
}

bool Program::QueryIsUserAnAdmin() { return tessellum::QueryIsUserAnAdmin(); }

void Program::LoadSettings() {
  SettingsPorts ports = effects_.SettingsPortsBundle();
  LoadRequest request{flags_.isAdmin, request_.Requests().DeleteSettingsRequested};
  // The single-instance check runs here, once the language is known; a second start ends in it.
  auto checkRunning = [this] {
    request_.HandOverToRunningInstance();
    return true;
  };
  if (tessellum::LoadSettings(settings_, pages_.Model().Autostart(), request, ports, checkRunning) ==
      LoadOutcome::EndProcess) {
    ExitProcess(0);
  }
}

void Program::SaveSettings() {
  SettingsPorts ports = effects_.SettingsPortsBundle();
  tessellum::SaveSettings(settings_, pages_.Model().Autostart(), flags_.isAdmin, flags_.settingsSaved, ports);
}

void Program::EnableStartupTimer() {
  // Posted rather than a 1 ms timer, which the system holds back to its 10 ms minimum: a run for one
  // shot waits for nothing before its shot.
  phase_ = Phase::AwaitingFirstTick;
  PostMessageW(Handle(), kStartupTickMessage, 0, 0);
}

bool Program::PreviewOrOverlayVisible() { return viewer_.Visible() || area_.Visible(); }

void Program::HidePreviewWindow() {
  if (viewer_.Visible()) viewer_.Close();
}

void Program::CloseViewerAndOverlay() {
  if (viewer_.Visible()) viewer_.Close();
  if (area_.Visible()) area_.Cancel();
}

bool Program::ConfirmQuit() {
  return ShowMessage(strings_.Lookup(kTextConfirmQuit), MB_ICONINFORMATION | MB_YESNO) == IDYES;
}

void Program::WriteOneShotValues() { SaveOneShotValues(adapters_.store, settings_); }

void Program::Terminate() {
  tray_.StopTimer();
  // A shot still waiting for its delay will not be taken.
  request_.DropDelayedShot();
  series_.Stop();
  // Every file announced with a sound is already in place; those still held are finished here.
  shot_.FinishWrites(kWriterGrace);
  shot_.FinishClipboardCopy();
  phase_ = Phase::Ended;
  tray_.Hide();
  DestroyWindow(Handle());
}

void Program::OnTimer(UINT_PTR id) {
  pages_.OnTimer(id);
  if (request_.IsDelayTimer(id)) {
    request_.OnDelayTick();
  }
  if (id == kClipboardTimer) shot_.OnClipboardTimer();
  if (tray_.IsTimer(id)) {
    tray_.OnTimer();
    hotkeys_.RetryRefused();
  }
  if (id == kSeriesTimer) {
    series_.Tick(settings_, flags_.oneShot);
  }
}

void Program::OnStartupTickMessage() {
  if (phase_ == Phase::AwaitingFirstTick) OnStartupTick();
}

bool Program::OverAboutLink(HWND control) const {
  return control == pages_.AboutLink() && IsWindowEnabled(pages_.AboutLink());
}

void Program::OnClose() {
  // The window takes the shot in hand with it: the editor over that shot asks first.
  if (!editor_.Leave()) return;
  if (HandleCloseRequest(Parts(), settings_, flags_)) {
    ShutDown(Parts(), settings_);
    return;
  }
  // The user leaves the settings: a combination another program held may be free by now.
  hotkeys_.RetryRefused();
}

std::wstring Program::EndOfSessionWaitsFor() {
  return shot_.WritesDone() ? std::wstring() : ui::Widen(strings_.Lookup(kTextSavingShots));
}

void Program::OnEndSession() {
  editor_.HandOnAndClose();
  EndSession(Parts(), settings_, flags_);
}

int Program::OnDestroy() {
  tray_.Hide();
  // The pins end with the program.
  pins_.CloseAll();
  return ExitCodeValue(request_.Shot().Code());
}

int Program::Finish() {
  if (Handle()) {
    // A shot still owed is not taken.
    request_.Shot().Settle(ExitCode::kCancelled);
    if (flags_.oneShot) {
      tessellum::QuitAfterOneShot(Parts(), settings_, flags_);
    } else {
      EndSession(Parts(), settings_, flags_);
    }
    // Should an end have run already, the window goes all the same, and the icon with it.
    if (Handle()) Terminate();
  }
  if (flags_.oneShot) request_.TellStarter(request_.Shot().Code());
  return ExitCodeValue(request_.Shot().Code());
}

void Program::OnStartupTick() {
  phase_ = Phase::Running;
  CarryOutRequests(request_.CarryOutOwn());
  if (Handle() && !flags_.ended) hotkeys_.CheckPrintScreenTakeover();
}

void Program::CarryOutRequests(bool openSettings) {
  if (openSettings) OpenProgramSettings();
}

LRESULT Program::OnHandOver(HWND secondStart, const COPYDATASTRUCT* copy) {
  const bool refusing = phase_ == Phase::StartingUp || flags_.oneShot || flags_.ended || !flags_.keepRunning;
  const bool shotUnderWay = series_.Running() || area_.Visible() || viewer_.Visible() || editor_.IsOpen();
  return request_.OnHandOver(secondStart, copy, refusing, shotUnderWay, editor_.IsOpen() || pictures_.IsOpen());
}

void Program::CarryOutHandedOver() {
  const bool openSettings = request_.CarryOutHandedOver();
  if (!flags_.ended) CarryOutRequests(openSettings);
}

void Program::OnTrayMessage(WPARAM wParam, LPARAM lParam) {
  const TrayRequest request = tray_.RequestOf(lParam);
  if (request == TrayRequest::kOpenNoticeTarget) return tray_.OpenNoticeTarget();
  // A run for one shot has an icon only while its shot waits, and its menu only cancels it.
  if (flags_.oneShot) {
    if (request == TrayRequest::kMenu) ShowTrayMenu(wParam);
    return;
  }
  if (ModalWindowOpen()) {
    // Nothing may change or end under a dialog that waits for the user: it is brought forward.
    if (request != TrayRequest::kNothing) SetForegroundWindow(GetLastActivePopup(Handle()));
    return;
  }
  if (request == TrayRequest::kToggleWindow) {
    if (mainWindow_.Visible()) {
      mainWindow_.HideMainWindow();
      return;
    }
    StopSeriesForWindow();
    mainWindow_.Show();
    SelectMainPage(MainPage::kSettings);
  } else if (request == TrayRequest::kMenu) {
    // The focus leaves the Main page's controls, which the menu's mode items may change.
    if (IsWindowVisible(Handle()) && pages_.SettingsPageShown() && pages_.ActiveTab() == 0) pages_.MoveFocusToTabs();
    ShowTrayMenu(wParam);
  }
}

void Program::ShowTrayMenu(WPARAM anchor) {
  tray_.ShowMenu(anchor, request_.DelayWaiting(), series_.Running(), recentMenu_);
}

void Program::CarryOutRecentShotChoice(const RecentShotChoice& choice) {
  const std::wstring path = ui::Widen(choice.path);
  switch (choice.verb) {
    case RecentShotVerb::kOpen:
      OpenWithItsProgram(Handle(), path);
      break;
    case RecentShotVerb::kOpenFolder:
      if (!ShowInItsFolder(Handle(), path)) MessageBeep(0);
      break;
    case RecentShotVerb::kEdit:
      pictures_.OpenFile(choice.path);
      break;
    case RecentShotVerb::kCopyPicture:
    case RecentShotVerb::kPin: {
      PictureProblem problem{};
      if (std::optional<Image> picture = ReadPictureFile(choice.path, problem)) {
        if (choice.verb == RecentShotVerb::kPin) {
          pins_.Open(std::move(*picture), std::nullopt);
        } else {
          shot_.CopyPicture(*picture);
        }
      } else {
        ShowMessage(strings_.Lookup(kTextRecentUnreadable) + choice.path + strings_.Lookup(kTextRecentUnreadableEnd),
                    MB_ICONERROR);
      }
      break;
    }
    case RecentShotVerb::kCopyPath:
      if (!CopyTextToClipboard(Handle(), path)) MessageBeep(MB_ICONWARNING);
      break;
    case RecentShotVerb::kClear:
      recent_.Clear();
      break;
  }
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
        SelectMainPage(MainPage::kPreview);
      } else {
        MessageBeep(0);
      }
      break;
    case IDC_PREVIEW_VIEW_BUTTON:
      ViewShot();
      break;
    case IDM_EDIT_SHOT:
    case IDC_PREVIEW_EDIT_BUTTON:
      EditShot();
      break;
    case IDC_PREVIEW_SAVE_BUTTON:
      SaveFileDialog();
      break;
    case IDC_PREVIEW_PIN_BUTTON:
      PinShot();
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
    case IDM_TRAY_EDIT_IMAGE:
      pictures_.ChooseAndOpenFile();
      break;
    case IDM_TRAY_EDIT_CLIPBOARD:
      pictures_.OpenClipboardPicture();
      break;
    case IDM_TRAY_PIN_CLIPBOARD:
      PinClipboardPicture();
      break;
    case IDM_TRAY_CANCEL_SHOT:
      request_.CancelDelayedShot();
      break;
    case IDM_TRAY_STOP_SERIES:
      // As any hotkey stops it: the beep, the priority, and the end of a run for one shot.
      if (series_.Running()) StopSeries(WorkModeOf(settings_), flags_.oneShot, *this, priority_);
      break;
    default:
      if (auto choice = recentMenu_.Chosen(static_cast<UINT>(id))) {
        CarryOutRecentShotChoice(*choice);
      } else if (id >= IDM_TRAY_MODE0 && id <= IDM_TRAY_MODE0 + 3) {
        settings_.WorkMode = id - IDM_TRAY_MODE0;
        SettingsChanged();
      }
      break;
  }
}

void Program::CarryOut(const PressDecision& press) {
  switch (press.step) {
    case PressStep::kTakeShot:
      shot_.Take(press.kind, series_.Area());
      break;
    case PressStep::kStartSeries:
      priority_.Raise(true);
      StartSeries(press.kind);
      break;
    case PressStep::kChooseArea:
      area_.Choose();
      break;
    case PressStep::kShowSettings:
      ShowSettings();
      break;
    case PressStep::kTellWorkMode:
      notifications_.PlayModeSound(settings_.WorkMode);
      break;
    case PressStep::kNone:
      break;
  }
}

void Program::StartSeries(CaptureKind kind) {
  // A series keeps a run for one shot going: its shots are read on the capture thread too.
  shot_.StartCaptureThread();
  shot_.ForgetSeriesFrame();
  series_.Start(kind);
}

void Program::StopSeriesTimer() {
  series_.Stop();
  // Stopped before its first shot, a requested series has taken none.
  if (request_.Shot().NextShot()) request_.Shot().Settle(ExitCode::kCancelled);
}

void Program::EndOneShotRun() {
  // A failed save may have ended the run already, inside the last shot.
  if (flags_.keepRunning) QuitAfterOneShot();
}

void Program::ShowSettings() {
  SelectMainPage(MainPage::kSettings);
  mainWindow_.Show();
}

void Program::ViewShot() {
  if (viewer_.Visible()) return;
  // Made the first time it is needed, then only hidden between viewings.
  if (!viewer_.Handle() && !viewer_.Create()) return;
  viewer_.ShowPicture(shot_.Shot(), shot_.ShotPlace());
}

void Program::PinClipboardPicture() {
  PictureProblem problem = PictureProblem::kNone;
  if (std::optional<Image> picture = ReadClipboardPicture(Handle(), &problem)) {
    pins_.Open(std::move(*picture), std::nullopt);
  } else {
    ShowMessage(PictureProblemMessage(strings_, problem, ""), MB_ICONERROR);
  }
}

void Program::EditShot() {
  // Ctrl+E belongs to the preview page, and only while a shot waits there.
  if (pages_.SettingsPageShown() || !pages_.PreviewButtonEnabled() || shot_.Shot().Empty()) return;
  // One editor at a time: an opened picture's keeps its own.
  if (pictures_.IsOpen()) {
    MessageBeep(0);
    return;
  }
  editing_.EditShot();
}

void Program::PinShot() {
  if (!pages_.PreviewButtonEnabled() || shot_.Shot().Empty()) return;
  // The pin holds the shot's own pixels, read only: no second copy.
  pins_.Open(shot_.Shot().ShareReadOnly(), shot_.ShotPlace());
}

bool Program::EditPinned(const Image& picture, const Rect& place, std::function<void(Image)> done,
                         std::function<void()> closed) {
  if (editor_.IsOpen() || ModalWindowOpen()) {
    // One editor at a time: the one open keeps its picture.
    MessageBeep(0);
    if (editor_.IsOpen()) SetForegroundWindow(editor_.Handle());
    return false;
  }
  editor_.WhenClosed(std::move(closed));
  if (editor_.Open(picture, place, Handle(), std::move(done))) return true;
  editor_.WhenClosed(nullptr);
  return false;
}

void Program::Quit() {
  // An opened picture has no place to go but its save: with changes, the user is asked first.
  if (!pictures_.Leave()) return;
  // Nothing drawn is lost: it becomes the shot in hand, as Done makes it.
  editor_.HandOnAndClose();
  tessellum::Quit(Parts(), settings_, flags_);
}

void Program::QuitAfterOneShot() {
  // A run for one shot ends only once its files are written and their messages were shown, and its
  // copy to the clipboard has gone through or been given up.
  if (!shot_.WritesDone() || shot_.ClipboardCopyWaiting()) {
    phase_ = Phase::EndingOnceWritten;
    return;
  }
  if (phase_ == Phase::EndingOnceWritten) phase_ = Phase::Running;
  tessellum::QuitAfterOneShot(Parts(), settings_, flags_);
}

void Program::OnShotsWritten() {
  if (flags_.ended) return;
  shot_.DeliverResults();
  if (phase_ == Phase::EndingOnceWritten && shot_.WritesDone() && !shot_.ClipboardCopyWaiting()) QuitAfterOneShot();
}

void Program::ShowHotkeysPage() {
  SelectMainPage(MainPage::kSettings);
  pages_.ShowTab(static_cast<int>(Page::Hotkeys));
  mainWindow_.Show();
}

void Program::OnHotkey(WPARAM identifier, LPARAM combination) {
  const int pressed = hotkeys_.Pressed(identifier, combination, IsWindowVisible(Handle()) != FALSE);
  if (pressed == 0) return;
  if (area_.Visible()) return;
  if (viewer_.Visible()) return;
  if (pressed == kPinAreaHotkey) {
    // A pin is no shot: no work mode, series or one-shot run has a say in it.
    if (ModalWindowOpen()) {
      MessageBeep(0);
    } else {
      area_.ChooseToPin([this](Image area, const Rect& place) { pins_.Open(std::move(area), place); });
    }
    return;
  }
  if (ModalWindowOpen() || editor_.IsOpen()) {
    // The dialog keeps the keyboard and the shot it shows, and the editor the shot it marks up: a
    // new shot would take the place of the one being edited. A running series still stops.
    ActionWhileModal(pressed, WorkModeOf(settings_), flags_.oneShot, *this, priority_);
  } else {
    CarryOut(MainActions(pressed, settings_.WorkMode, flags_.oneShot, *this, priority_));
  }
}

}  // namespace tessellum
