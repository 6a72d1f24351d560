#include "app/win32/main_window.h"

#include <commctrl.h>

#include <algorithm>
#include <array>

#include "app/page_state.h"
#include "app/hand_over.h"
#include "app/single_instance.h"
#include "output/field_filters.h"
#include "output/quality.h"
#include "output/win32/folder_browser.h"
#include "settings/exchange.h"
#include "settings/reactions.h"
#include "ui/typed_char_filter.h"
#include "app/win32/single_instance.h"
#include "capture/monitors.h"
#include "capture/win32/screen_capture.h"
#include "hotkeys/hotkey_plan.h"
#include "hotkeys/printscreen_takeover.h"
#include "hotkeys/win32/printscreen_notice.h"
#include "hotkeys/win32/system_printscreen.h"
#include "settings/priority.h"
#include "resource.h"
#include "settings/defaults.h"
#include "app/win32/page_values.h"
#include "app/win32/tray_menu.h"
#include "settings/storage.h"
#include "settings/load.h"
#include "settings/save.h"
#include "settings/win32/is_admin.h"
#include "settings/win32/program_file.h"
#include "ui/dialog_position.h"
#include "ui/dpi.h"
#include "ui/popup_menu.h"
#include "ui/text.h"
#include "ui/wine.h"

namespace tessellum {

namespace {

// Posted to repaint the controls after the keyboard cues changed.
constexpr UINT kRepaintControlsMessage = WM_APP + 1;
// Adds the tray icon that start-up asked for, once the hotkeys are registered.
constexpr UINT kShowTrayIconMessage = WM_APP + 4;
// The start-up tick: the command line's requests, carried out once the message loop runs.
constexpr UINT kStartupTickMessage = WM_APP + 5;
// Why the end of the session waits: shots are being written.
constexpr int kSavingShotsText = 846;
// How long a second start looks for the first one's marked window: 3 s in all.
constexpr int kMarkWaits = 60;
constexpr DWORD kMarkWaitMs = 50;
constexpr DWORD kMainWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
// The hotkey editors of the Hotkeys page, hotkey 1 first.
constexpr std::array<int, 5> kHotkeyEditors = {IDC_HOTKEY1, IDC_HOTKEY2, IDC_HOTKEY3, IDC_HOTKEY4, IDC_HOTKEY5};



}  // namespace

MainWindow::MainWindow(HINSTANCE instance)
    : instance_(instance), stringTable_(instance), strings_(stringTable_) {}

bool MainWindow::Start(const std::vector<std::string>& arguments) {
  requests_ = Check_cmd_Params(arguments);
  arguments_ = arguments;
  // The memory of a whole-screen shot asked for on the command line is made while the window is.
  if (requests_.FullShotRequested || requests_.AreaShotRequested) shot_.PrepareFirstShot(requests_.AreaShotRequested);
  ClassInfo info{TESSELLUM_MAIN_WINDOW_CLASS};
  info.icon = LoadIconW(instance_, L"MAINICON");
  info.background = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  // Sized once the frame is laid out at the DPI of the monitor the window is on.
  if (!Create(info, L"Tessellum", kMainWindowStyle, 0, CW_USEDEFAULT, CW_USEDEFAULT, 0, 0)) return false;
  taskbarCreatedMessage_ = RegisterWindowMessageW(L"TaskbarCreated");
  ui::PlaceDialogsOfThisThread(Handle());
  series_.Attach(Handle(), kSeriesTimer);
  notifications_.Attach(Handle());
  shortcuts_ = LoadAcceleratorsW(instance_, MAKEINTRESOURCEW(IDA_MAIN));
  FormCreate(*this, settings_, flags_, requests_);
  startingUp_ = false;
  // The reactions of the hotkey choices are bound only now, so that loading them did not run them.
  hotkeyChoicesBound_ = true;
  // A start with requests asks once they have run, so that the question is in no shot of theirs.
  if (Handle() && !startupTickPending_) CheckPrintScreenTakeover();
  // The window's contents are built when it is first shown, or while a run that stays waits in the
  // tray, so that the first opening finds them made; a run that ends after its shot never needs them.
  if (Handle() && !requests_.OneShot) SetTimer(Handle(), kBuildTimer, kIdleBuildDelayMs, nullptr);
  return true;
}

void MainWindow::CheckRunning(const std::vector<std::string>& arguments) {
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
  ShowMessage(strings_.LoadStrEx(805), MB_ICONERROR | MB_OK);
  // Nothing of this start is kept: no settings written, no request carried out.
  ExitProcess(0);
}

bool MainWindow::PreTranslate(MSG& message) {
  if (!Handle() || !IsWindowVisible(Handle())) return false;
  // Enter and Esc belong to the overlay while it is shown, not to this window's shortcuts.
  if (overlay_.Visible()) return false;
  // The window's shortcuts are its own: Esc in the viewer closes the viewer, not this window.
  if (message.hwnd != Handle() && !IsChild(Handle(), message.hwnd)) return false;
  if (message.message == WM_MOUSEWHEEL && WheelScrollsPage(message)) return true;
  if (shortcuts_ && TranslateAcceleratorW(Handle(), shortcuts_, &message)) return true;
  const int tab = frame_.ActiveTab();
  HWND page = frame_.PageIndex() == 1 && frame_.HasPage(tab) ? frame_.TabBox(tab).Page() : nullptr;
  return page && IsDialogMessageW(page, &message);
}

bool MainWindow::WheelScrollsPage(const MSG& message) {
  if (frame_.PageIndex() != 1 || !frame_.HasPage(frame_.ActiveTab())) return false;
  HWND box = frame_.TabBox(frame_.ActiveTab()).Handle();
  if (message.hwnd == box || !IsChild(box, message.hwnd)) return false;
  // The control with the keyboard focus keeps its own wheel, as in the system's settings pages.
  HWND focus = GetFocus();
  if (focus && (focus == message.hwnd || IsChild(message.hwnd, focus))) return false;
  SendMessageW(box, WM_MOUSEWHEEL, message.wParam, message.lParam);
  return true;
}

void MainWindow::SelectMainPage(int page) {
  frame_.SelectMainPage(page, strings_);
  settingsPageShown_ = page == 1;
  if (page != 1) return;
  flags_.settingsSaved = false;
  // A page shown for the first time is built now, and shown as it is built.
  if (frame_.HasPage(frame_.ActiveTab())) {
    OnSettingsTabShown();
  } else if (IsWindowVisible(Handle())) {
    BuildShownParts();
  }
}

void MainWindow::OnSettingsTabShown() {
  // Each page starts at its top whenever it is shown; Watermark composes its preview.
  const int tab = frame_.ActiveTab();
  if (!frame_.HasPage(tab)) return;
  frame_.TabBox(tab).ScrollTo(0);
  if (tab == static_cast<int>(Page::Watermark)) watermarkPage_.UpdateTextFormat();
  // The system's switch may have moved since the page was last shown.
  if (tab == static_cast<int>(Page::Hotkeys)) {
    ui::ScrollBox& box = frame_.TabBox(tab);
    if (ShowPrintScreenNotice(box.Page(), SystemTakesPrintScreen())) box.SetPage(box.Page());
  }
}

bool MainWindow::BuildFurniture() {
  if (frame_.Created()) return true;
  if (!frame_.BuildFurniture(Handle(), strings_)) return false;
  OnFurnitureBuilt();
  return true;
}

bool MainWindow::BuildPage(int tab) {
  if (!BuildFurniture()) return false;
  if (frame_.HasPage(tab)) return true;
  if (!frame_.BuildPage(tab)) return false;
  OnPageBuilt(tab);
  return true;
}

void MainWindow::BuildShownParts() {
  if (BuildFurniture() && frame_.PageIndex() == 1) BuildPage(frame_.ActiveTab());
}

void MainWindow::BuildFramePartWhenIdle() {
  KillTimer(Handle(), kBuildTimer);
  // Tabs the user chose meanwhile may have built every page already.
  const int missing = frame_.FirstMissingPage();
  const bool built = frame_.Created() ? missing >= 0 && BuildPage(missing) : BuildFurniture();
  // A part at a time, so that a hotkey pressed meanwhile waits for one part at most.
  if (built && frame_.FirstMissingPage() >= 0) {
    SetTimer(Handle(), kBuildTimer, kBuildPartDelayMs, nullptr);
  } else {
    // Then the screen reader's thread makes its first, slow copies, still while the run idles: at
    // once after the start they would hold up a first opening of the settings.
    shot_.StartCaptureThread();
  }
}

void MainWindow::OnFurnitureBuilt() {
  shot_.AttachPreview(frame_.PreviewControl());
  frame_.Translate(strings_);
  FitToFrame();
  if (!settings_.Coordinates) CentreMainWindow();
}

void MainWindow::OnPageBuilt(int tab) {
  const Page page = kAllPages[static_cast<size_t>(tab)];
  const PageSet added = frame_.PageOfTab(tab);
  if (page == Page::Watermark) {
    // The Watermark page lists the installed fonts with the record's font chosen by the rule.
    fonts_.CheckRecordFont(settings_);
    SetUpPageControls(added, fonts_.SortedFonts());
  } else {
    SetUpPageControls(added, {});
  }
  for (int field : {IDC_EDIT1, IDC_EDIT5}) {
    if (HWND control = added.Control(field)) ui::FilterTypedCharacters(control, DirectoryFieldRefuses);
  }
  for (int field : {IDC_EDIT2, IDC_EDIT6}) {
    if (HWND control = added.Control(field)) ui::FilterTypedCharacters(control, NameFieldRefuses);
  }
  // The pages compose and play from the record, which every edit of their controls has reached.
  auto liveSettings = [this] { return settings_; };
  if (page == Page::Watermark) {
    watermarkPage_.Attach(*added.PageOf(IDC_PREVIEWTEXTIMAGE), liveSettings,
                          [] { return GetWindowsLanguage(LOCALE_STIME); });
  }
  if (page == Page::Events) {
    eventsPage_.Attach(frame_.PageWindow(Page::Events), Handle(), strings_, liveSettings, [this] { return flags_.oneShot; });
  }
  // The lists whose items are texts get them from the translation, before the record's choices.
  frame_.TranslatePage(strings_, page);
  model_.AttachPage(frame_.Pages(), added);
  // What the page shows beyond the values follows from the record, as on the pages made before.
  ShowPageState();
  if (frame_.PageIndex() == 1 && frame_.ActiveTab() == tab) OnSettingsTabShown();
}

void MainWindow::EnablePageControl(int id, bool enabled) {
  lockedControls_[id] = enabled;
  ShowPageState();
}

void MainWindow::ShowPageState() {
  if (!frame_.Created()) return;
  const PageSet pages = frame_.Pages();
  tessellum::ShowPageState(DerivePageState(settings_), pages);
  for (const auto& [id, enabled] : lockedControls_) EnableControl(pages.Control(id), enabled);
}

void MainWindow::ShowFirstSettingsTab() {
  frame_.ShowTab(0);
  if (IsWindowVisible(Handle())) BuildShownParts();
}

void MainWindow::ShowMainWindow(const Rect* shotPlace) {
  BuildShownParts();
  if (!IsWindowVisible(Handle())) PlaceHiddenWindow(shotPlace);
  if (IsIconic(Handle())) ShowWindow(Handle(), SW_RESTORE);
  ShowWindow(Handle(), SW_SHOW);
  SetForegroundWindow(Handle());
}

void MainWindow::StopSeriesForWindow() {
  // The one stop of a series, without the end of a one-shot run: the window is wanted.
  if (series_.Running()) StopSeries(settings_.WorkMode, false, *this);
}

void MainWindow::OpenProgramSettings() {
  SelectMainPage(1);
  if (IsWindowVisible(Handle())) return;
  // The whole stop of a series, a one-shot run's end included.
  if (series_.Running()) StopSeries(settings_.WorkMode, flags_.oneShot, *this);
  if (Handle()) ShowMainWindow();
}

void MainWindow::ShowAboutPage() {
  SelectMainPage(2);
  if (IsWindowVisible(Handle())) return;
  StopSeriesForWindow();
  ShowMainWindow();
}

void MainWindow::FitToFrame() {
  RECT frame{0, 0, frame_.ClientSize().cx, frame_.ClientSize().cy};
  ui::AdjustFrameForDpi(&frame, kMainWindowStyle, 0, ui::DpiOf(Handle()));
  SetWindowPos(Handle(), nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void MainWindow::CentreMainWindow() {
  const std::vector<Monitor> monitors = DesktopMonitors();
  if (const Monitor* monitor = MonitorAt(monitors, PointerPosition())) {
    MoveMainWindowTo(CentreOnMonitor(WindowBounds(), *monitor));
  }
}

void MainWindow::PlaceHiddenWindow(const Rect* shotPlace) {
  const std::vector<Monitor> monitors = DesktopMonitors();
  const Rect now = WindowBounds();
  if (settings_.Coordinates) {
    // A stored position whose monitor is gone (a laptop undocked) would open out of sight.
    MoveMainWindowTo(KeepOnMonitor(now, monitors));
    return;
  }
  const Monitor* monitor = shotPlace ? MonitorOf(monitors, *shotPlace) : MonitorAt(monitors, PointerPosition());
  if (monitor) MoveMainWindowTo(CentreOnMonitor(now, *monitor));
}

Rect MainWindow::WindowBounds() const {
  RECT frame{};
  GetWindowRect(Handle(), &frame);
  return {frame.left, frame.top, frame.right, frame.bottom};
}

void MainWindow::MoveMainWindowTo(const Rect& placed) {
  if (placed == WindowBounds()) return;
  SetWindowPos(Handle(), nullptr, placed.left, placed.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void MainWindow::ShowOnPages() { ShowOnPages(false); }

void MainWindow::ShowOnPages(bool everything) {
  // Once the program is closing for good, its window is gone or going.
  if (flags_.ended || !Handle()) return;
  model_.Refresh(everything);
  ShowPageState();
  // The Watermark page composes its preview only while it is in view, not at every shot of a
  // series; it composes it again whenever it comes into view.
  const bool watermarkInView = frame_.HasPage(static_cast<int>(Page::Watermark)) && IsWindowVisible(Handle()) &&
                               frame_.PageIndex() == 1 && frame_.ActiveTab() == static_cast<int>(Page::Watermark);
  if (watermarkInView) watermarkPage_.UpdateTextFormat();
}

SettingsPorts MainWindow::SettingsPortsBundle() {
  return {store_, settingsMessages_, strings_, defaults_, *this, keyNames_, ProgramFilePath()};
}

bool MainWindow::QueryVersion(bool& isNT, int& majorVersion) {
  OSVERSIONINFOW version{};
  version.dwOSVersionInfoSize = sizeof version;  // the 148-byte record
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  if (!GetVersionExW(&version)) return false;
#pragma GCC diagnostic pop
  isNT = version.dwPlatformId == VER_PLATFORM_WIN32_NT;
  majorVersion = static_cast<int>(version.dwMajorVersion);
  return true;
}

bool MainWindow::QueryIsUserAnAdmin() { return tessellum::QueryIsUserAnAdmin(); }

void MainWindow::LoadSettings() {
  SettingsPorts ports = SettingsPortsBundle();
  LoadRequest request{flags_.isAdmin, requests_.DeleteSettingsRequested};
  // The single-instance check runs here, once the language is known; a second start ends in it.
  auto checkRunning = [this] {
    CheckRunning(arguments_);
    return true;
  };
  if (tessellum::LoadSettings(settings_, model_.Autostart(), request, ports, checkRunning) ==
      LoadOutcome::EndProcess) {
    ExitProcess(0);
  }
  ShowOnPages();
}

void MainWindow::SaveSettings() {
  SettingsPorts ports = SettingsPortsBundle();
  tessellum::SaveSettings(settings_, model_.Autostart(), flags_.isAdmin, flags_.settingsSaved, ports);
}

void MainWindow::ScrollPagesToTop() {
  for (int tab = 0; tab < 6; ++tab) {
    if (frame_.HasPage(tab)) frame_.TabBox(tab).ScrollTo(0);
  }
}

void MainWindow::TranslateProgramInterface() {
  frame_.Translate(strings_);
  // The lists whose items are texts get them here: at start-up the record's choices in them are
  // shown only now.
  ShowOnPages(true);
}

void MainWindow::ApplyHotkeyChoices() {
  ApplyTrayLock(TrayLockAtStartUp(settings_));
}

void MainWindow::ApplyTrayLock(TrayOptionLock lock) {
  if (lock == TrayOptionLock::Unlock) EnablePageControl(IDC_CHECKBOX2, true);
  if (lock != TrayOptionLock::ForceOn) return;
  if (!settings_.TrayIconEnabled) {
    settings_.TrayIconEnabled = true;
    ShowOnPages();
    // Ticking the box runs its reaction once it is bound.
    if (trayOptionBound_) TrayIconCheckOption();
  }
  EnablePageControl(IDC_CHECKBOX2, false);
}

void MainWindow::LimitAutostartChoices() {
  const std::array<bool, 3> enabled = AutostartItemsEnabled(false, model_.Autostart());
  const int items[3] = {IDC_RADIOGROUP2_0, IDC_RADIOGROUP2_1, IDC_RADIOGROUP2_2};
  for (size_t i = 0; i < 3; ++i) {
    if (!enabled[i]) EnablePageControl(items[i], false);
  }
}

void MainWindow::EnableStartupTimer() {
  // Posted rather than a 1 ms timer, which the system holds back to its 10 ms minimum: a run for one
  // shot waits for nothing before its shot.
  startupTickPending_ = true;
  PostMessageW(Handle(), kStartupTickMessage, 0, 0);
}

void MainWindow::CheckEmptyHotkeys() {
  const PageSet pages = frame_.Pages();
  if (IsWindowVisible(Handle())) {
    // The focus leaves a user-defined choice that is about to be unticked.
    HWND focus = GetFocus();
    for (int choice : {IDC_RADIOBUTTON4, IDC_RADIOBUTTON7, IDC_RADIOBUTTON10, IDC_RADIOBUTTON13}) {
      if (focus && focus == pages.Control(choice)) {
        SetFocus(frame_.TabControl());
        break;
      }
    }
  }
  const std::vector<int> disabled = DisableEmptyUserHotkeys(settings_);
  if (disabled.empty()) return;
  ShowOnPages();
  for (int hotkey : disabled) OnHotkeyChoice(hotkey);
}

bool MainWindow::PreviewOrOverlayVisible() { return viewer_.Visible() || overlay_.Visible(); }

void MainWindow::HidePreviewWindow() {
  if (viewer_.Visible()) viewer_.Close();
}

bool MainWindow::MainWindowVisible() { return Visible(); }

void MainWindow::HideMainWindow() { ShowWindow(Handle(), SW_HIDE); }

void MainWindow::CloseViewerAndOverlay() {
  if (viewer_.Visible()) viewer_.Close();
  if (overlay_.Visible()) overlay_.Cancel();
}

void MainWindow::ShowTrayIcon(bool show) {
  if (show) {
    tray_.Show(Handle());
  } else {
    tray_.Hide();
  }
}

bool MainWindow::ConfirmQuit() { return ShowMessage(strings_.LoadStrEx(825), MB_ICONINFORMATION | MB_YESNO) == IDYES; }

void MainWindow::WriteOneShotValues() { SaveOneShotValues(store_, settings_); }

void MainWindow::Terminate() {
  KillTimer(Handle(), kTrayTimer);
  // A shot still waiting for its delay will not be taken.
  if (delay_.Waiting()) {
    StopDelay();
    SettleRequestedShot(ExitCode::kCancelled);
  }
  series_.Stop();
  // Every file announced with a sound is already in place; those still held are finished here.
  shot_.FinishWrites(kWriterGrace);
  startupTickPending_ = false;
  tray_.Hide();
  DestroyWindow(Handle());
}

WindowPosition MainWindow::MainWindowPosition() {
  const Rect frame = WindowBounds();
  return {frame.left, frame.top};
}

void MainWindow::SetMainWindowLeft(int left) {
  SetWindowPos(Handle(), nullptr, left, MainWindowPosition().top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void MainWindow::SetMainWindowTop(int top) {
  SetWindowPos(Handle(), nullptr, MainWindowPosition().left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void MainWindow::ShowFontList(const std::vector<std::string>& sortedFonts) {
  // A page built later lists the installed fonts as it is made; replayed then, a refill would
  // empty the choice it has just shown. A page in place is refilled and shows its choice again.
  if (!frame_.HasPage(static_cast<int>(Page::Watermark))) return;
  watermarkPage_.ShowFontList(sortedFonts);
  model_.ShowAgain(Setting(SettingKey::FontName));
}

void MainWindow::ApplyStayOnTop(bool onTop) {
  settings_.StayOnTop = onTop;
  // Before the end of start-up the tray icon and the hotkeys are not there yet to be moved.
  if (!flags_.keepRunning) {
    SetWindowPos(Handle(), onTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return;
  }
  CheckFormStyle();
}

void MainWindow::TrayIconOptionChanged() {
  if (trayOptionBound_) TrayIconCheckOption();
}

void MainWindow::HotkeyChoiceChanged(int hotkey) {
  if (hotkeyChoicesBound_) OnHotkeyChoice(hotkey);
}

void MainWindow::HotkeyCombinationChanged(int hotkey) {
  if (!CombinationChangeReregisters(UserHotkeyText(settings_, hotkey))) return;
  RegHotKeys(false);
  RegHotKeys(true);
}

void MainWindow::OnHotkeyChoice(int hotkey) {
  const int mode = HotkeyMode(settings_, hotkey);
  const ChoiceReaction reaction =
      ReactToHotkeyChoice(hotkey, mode, UserHotkeyText(settings_, hotkey).empty());
  ApplyTrayLock(reaction.tray);
  if (reaction.reregister) {
    RegHotKeys(false);
    RegHotKeys(true);
  }
}

void MainWindow::BrowseForDirectory(int field) {
  const std::string folder = SelectDir(Handle(), strings_);
  if (!folder.empty()) SetWindowTextW(frame_.Pages().Control(field), ui::Widen(folder).c_str());
}

void MainWindow::ExportSettings() {
  SettingsPorts ports = SettingsPortsBundle();
  WindowsExchangeDialogs dialogs(Handle(), strings_);
  tessellum::ExportSettings(settings_, ports, dialogs, iniFiles_);
}

void MainWindow::ImportSettings() {
  SettingsPorts ports = SettingsPortsBundle();
  WindowsExchangeDialogs dialogs(Handle(), strings_);
  tessellum::ImportSettings(settings_, ports, dialogs, iniFiles_);
  ShowOnPages();
}

LRESULT MainWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TIMER:
      if (wParam == kBuildTimer) BuildFramePartWhenIdle();
      if (wParam == kHeldKeysTimer) WatchHeldKeys();
      if (wParam == kDelayTimer) OnDelayTick();
      if (wParam == kTrayTimer && settings_.TrayIconEnabled) tray_.Show(Handle());
      if (wParam == kSeriesTimer) {
        series_.Tick(settings_, flags_.oneShot);
        if (Handle()) ShowOnPages();
      }
      return 0;
    case WM_UPDATEUISTATE: {
      // Keyboard cues changed (Alt was pressed): repaint the controls once the change has settled,
      // or some of them keep drawing without their underlines and focus frames.
      LRESULT result = Window::HandleMessage(message, wParam, lParam);
      PostMessageW(Handle(), kRepaintControlsMessage, 0, 0);
      return result;
    }
    case WM_PAGECOMMAND:
      OnPageCommand(LOWORD(wParam), HIWORD(wParam));
      return 0;
    case kShotWrittenMessage:
      OnShotsWritten();
      return 0;
    case kStartupTickMessage:
      if (startupTickPending_) OnStartupTick();
      return 0;
    case WM_COPYDATA:
      return OnHandOver(reinterpret_cast<HWND>(wParam), *reinterpret_cast<const COPYDATASTRUCT*>(lParam));
    case kHandedOverMessage:
      CarryOutHandedOver();
      return 0;
    case kShowTrayIconMessage:
      if (settings_.TrayIconEnabled && !flags_.ended) tray_.Show(Handle());
      return 0;
    case kRepaintControlsMessage:
      RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_ERASE);
      return 0;
    case WM_HOTKEY:
      HotKeyMessage(wParam, lParam);
      return 0;
    case WM_RENDERFORMAT:
    case WM_RENDERALLFORMATS:
    case WM_DESTROYCLIPBOARD:
      // The window owns the clipboard; the shot on it is the shot in hand's.
      shot_.OnClipboardMessage(message, wParam);
      return 0;
    case WM_TRAYICON:
      OnTrayMessage(lParam);
      return 0;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDC_SCREENSHOTPREVIEW) {
        if (HIWORD(wParam) == STN_DBLCLK) PngBitBtn1Click();
        return 0;
      }
      OnCommand(LOWORD(wParam));
      return 0;
    case WM_SETCURSOR:
      // The link cursor over the About link only: the other notifying statics keep the arrow.
      if (reinterpret_cast<HWND>(wParam) == frame_.AboutLink() && IsWindowEnabled(frame_.AboutLink())) {
        HCURSOR link = LoadCursorW(instance_, L"CLICK");
        SetCursor(link ? link : LoadCursorW(nullptr, IDC_HAND));
        return TRUE;
      }
      return Window::HandleMessage(message, wParam, lParam);
    case WM_NOTIFY: {
      auto* header = reinterpret_cast<NMHDR*>(lParam);
      if (header->hwndFrom == frame_.TabControl() && header->code == TCN_SELCHANGE) {
        const int tab = frame_.ActiveTab();
        frame_.ShowTab(tab);
        // A page shown for the first time is built now, and shown as it is built.
        if (frame_.HasPage(tab)) {
          OnSettingsTabShown();
        } else {
          BuildPage(tab);
        }
      }
      return 0;
    }
    case WM_DPICHANGED: {
      if (!frame_.Created()) return 0;
      // Moved to a monitor of another DPI: the system suggests where the window goes.
      const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
      SetWindowPos(Handle(), nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                   suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
      frame_.ChangeDpi(HIWORD(wParam));
      FitToFrame();
      return 0;
    }
    case WM_CLOSE:
      if (FormCloseQuery(*this, settings_, flags_)) FormClose(*this, settings_);
      return 0;
    case WM_QUERYENDSESSION:
      // Answered at once and never refused. The work waits for the end itself, which another
      // program may still cancel; meanwhile shots being written are the reason to wait for us.
      if (!shot_.WritesDone()) {
        ShutdownBlockReasonCreate(Handle(), ui::Widen(strings_.LoadStrEx(kSavingShotsText)).c_str());
      }
      return TRUE;
    case WM_ENDSESSION:
      ShutdownBlockReasonDestroy(Handle());
      // Everything is written and the program ends with the session; a cancelled end leaves the
      // program as it was, hotkeys and tray icon included.
      if (wParam) EndSession(*this, settings_, flags_);
      return 0;
    case WM_DESTROY:
      tray_.Hide();
      PostQuitMessage(ExitCodeValue(exitCode_));
      return 0;
    default:
      if (message == taskbarCreatedMessage_ && taskbarCreatedMessage_ != 0) {
        // A restarted shell has forgotten our icon.
        if (tray_.Visible()) tray_.Show(Handle());
        return 0;
      }
      return Window::HandleMessage(message, wParam, lParam);
  }
}

void MainWindow::OnStartupTick() {
  startupTickPending_ = false;
  CarryOut(requests_, Awaiting{}, false);
  if (Handle() && !flags_.ended) CheckPrintScreenTakeover();
}

void MainWindow::OnPageCommand(int id, int code) {
  // Putting the record into the controls makes some of them notify: that is no user's change.
  if (model_.Refreshing() || !flags_.keepRunning) return;
  // The edit reaches the record first: the pages' own handlers compose and play from it.
  if (const SettingField* edited = model_.OnControlNotified(id, code)) {
    OnFieldEdited(*edited);
    ShowPageState();
  }
  if (watermarkPage_.OnCommand(id, code) || eventsPage_.OnCommand(id, code)) return;
  if (code == BN_CLICKED) {
    switch (id) {
      case IDC_PNGBITBTN3:
        BrowseForDirectory(IDC_EDIT1);
        return;
      case IDC_PNGBITBTN14:
        BrowseForDirectory(IDC_EDIT5);
        return;
      case IDC_PNGBITBTN15:
        ExportSettings();
        return;
      case IDC_PNGBITBTN16:
        ImportSettings();
        return;
      default:
        break;
    }
  }
}

void MainWindow::OnFieldEdited(const SettingField& field) {
  if (field.key == SettingKey::Language) {
    // The whole interface changes language at once; the lists keep their selections.
    strings_.SetLanguage(settings_.Language);
    TranslateProgramInterface();
  }
  ReactToChange(field, settings_, *this, ReadPhase::Import);
}

void MainWindow::TrayIconCheckOption() {
  trayOptionBound_ = true;
  if (settings_.TrayIconEnabled) {
    // At start-up the icon follows the hotkeys: a shell may take a while to add it (under Wine
    // about 45 ms), and the hotkeys are what the user waits for.
    if (startingUp_) {
      PostMessageW(Handle(), kShowTrayIconMessage, 0, 0);
    } else {
      tray_.Show(Handle());
    }
    SetTimer(Handle(), kTrayTimer, 60000, nullptr);
  } else {
    tray_.Hide();
    KillTimer(Handle(), kTrayTimer);
  }
}

void MainWindow::CheckFormStyle() {
  // The tray icon and the hotkeys belong to the window: they are taken off around the change.
  if (settings_.TrayIconEnabled) tray_.Hide();
  RegHotKeys(false);
  SetWindowPos(Handle(), settings_.StayOnTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  if (settings_.TrayIconEnabled) tray_.Show(Handle());
  RegHotKeys(true);
}

void MainWindow::OnTrayMessage(LPARAM event) {
  // A run for one shot has an icon only while its shot waits, and its menu only cancels it.
  if (flags_.oneShot) {
    if (event == WM_RBUTTONDOWN) ShowTrayMenu();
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
    if (IsWindowVisible(Handle()) && settingsPageShown_ && frame_.ActiveTab() == 0) SetFocus(frame_.TabControl());
    ShowTrayMenu();
  }
}

void MainWindow::ShowTrayMenu() {
  ui::TrackPopupMenuAtCursor(Handle(), flags_.oneShot ? BuildCancelShotMenu(strings_)
                                                      : BuildTrayMenu(strings_, settings_.WorkMode, menuPictures_,
                                                                      delay_.Waiting()));
}

void MainWindow::OnCommand(int id) {
  switch (id) {
    case IDM_TRAY_SETTINGS:
    case IDM_SHOW_SETTINGS:
    case IDC_PNGBUTTON2:
      OpenProgramSettings();
      break;
    case IDM_SHOW_PREVIEW:
    case IDC_PNGBUTTON1:
      if (frame_.PreviewButtonEnabled()) {
        SelectMainPage(0);
      } else {
        MessageBeep(0);
      }
      break;
    case IDC_PNGBITBTN1:
      PngBitBtn1Click();
      break;
    case IDC_PNGBITBTN2:
      PngBitBtn2Click();
      break;
    case IDM_TRAY_ABOUT:
    case IDM_SHOW_ABOUT:
    case IDC_LABEL50:
      ShowAboutPage();
      break;
    case IDM_CLOSE_WINDOW:
    case IDC_PNGBUTTON3:
      SendMessageW(Handle(), WM_CLOSE, 0, 0);
      break;
    case IDM_TRAY_QUIT:
    case IDM_QUIT:
    case IDC_PNGBUTTON4:
      Quit();
      break;
    case IDM_TRAY_CANCEL_SHOT:
      CancelDelayedShot();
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

void MainWindow::RegHotKeys(bool reg) {
  hotkeys_.UnregisterAll(Handle());
  if (!reg) return;
  hotkeys_.Register(Handle(), PlanHotkeys(HotkeyChoices()),
                    [this](const HotkeyRegistration& failed) { NotRegHotkeyMessage(failed.name); });
}

std::array<HotkeyChoice, 5> MainWindow::HotkeyChoices() const {
  std::array<HotkeyChoice, 5> choices{};
  for (size_t i = 0; i < 5; ++i) {
    // What the user pressed in the editor, else the stored text's reading.
    const std::string& text = settings_.UserHotKeys[i];
    const ShortCut shortcut = model_.TypedShortcut(static_cast<int>(i) + 1, text)
                                  .value_or(ParseShortcutText(text, keyNames_));
    choices[i] = {settings_.HotKeyModes[i], shortcut, text};
  }
  return choices;
}

void MainWindow::NotRegHotkeyMessage(const std::string& name) {
  if (!ReportHotkeyFailure(flags_.oneShot, settings_.WorkMode)) return;
  ShowMessage(HotkeyFailureMessage(strings_, name), MB_ICONERROR | MB_OK);
  SelectMainPage(1);
  frame_.ShowTab(2);  // the Hotkeys page
  OnSettingsTabShown();
  ShowMainWindow();
}

void MainWindow::CheckPrintScreenTakeover() {
  if (!WarnOfPrintScreenTakeover(settings_, PlanHotkeys(HotkeyChoices()), SystemTakesPrintScreen(), flags_.oneShot)) {
    return;
  }
  // Owned by what the start-up requests showed (the preview, the settings, the area overlay), so
  // that it stays above the window it blocks; by the hidden main window otherwise.
  HWND owner = GetActiveWindow();
  if (!owner || !IsWindowVisible(owner)) owner = Handle();
  if (ShowMessage(strings_.LoadStrEx(kPrintScreenTakeoverText), MB_ICONQUESTION | MB_YESNO, owner) == IDYES) {
    OpenPrintScreenSetting(Handle());
  }
}

void MainWindow::HotKeyMessage(WPARAM identifier, LPARAM combination) {
  const int pressed = hotkeys_.HotkeyOf(identifier);
  if (pressed == 0) return;
  // One press, one action. Windows sends no repeats of a held key (MOD_NOREPEAT); Wine ignores the
  // flag, so there a held hotkey acts again only once its key has been seen up.
  if (ui::RunningUnderWine()) {
    // A key already up again (a press read late, after a sound or a box) is a new press.
    WatchHeldKeys();
    if (!heldHotkeys_.Press(pressed, HIWORD(combination))) return;
    SetTimer(Handle(), kHeldKeysTimer, kHeldKeysPollMs, nullptr);
  }
  // A combination typed into a hotkey editor is being chosen, not used.
  if (IsWindowVisible(Handle()) && frame_.ActiveTab() == 2) {
    HWND focus = GetFocus();
    for (int editor : kHotkeyEditors) {
      if (focus && focus == frame_.Pages().Control(editor)) return;
    }
  }
  if (overlay_.Visible()) return;
  if (viewer_.Visible()) return;
  MainActions(pressed, settings_.WorkMode, flags_.oneShot, *this);
  ShowOnPages();
  // A key let go while the action ran (a shot takes a moment) frees its hotkey before the next
  // press, which may already be waiting, is read.
  WatchHeldKeys();
}

void MainWindow::WatchHeldKeys() {
  heldHotkeys_.ReleaseKeysUp([](unsigned key) { return (GetAsyncKeyState(static_cast<int>(key)) & 0x8000) != 0; });
  if (!heldHotkeys_.AnyHeld()) KillTimer(Handle(), kHeldKeysTimer);
}

void MainWindow::StartSeriesTimer(int captureKind) {
  // A series keeps a run for one shot going: its shots are read on the capture thread too.
  shot_.StartCaptureThread();
  shot_.ForgetSeriesFrame();
  series_.Start(captureKind);
}

void MainWindow::StopSeriesTimer() {
  series_.Stop();
  // Stopped before its first shot, a requested series has taken none.
  if (shot_.Requested()) SettleRequestedShot(ExitCode::kCancelled);
}

void MainWindow::EndOneShotRun() {
  // A failed save may have ended the run already, inside the last shot.
  if (flags_.keepRunning) QuitEx();
}

void MainWindow::ChooseScreenArea() { tessellum::ChooseScreenArea(AreaMode(), *this); }

AreaShotMode MainWindow::AreaMode() const {
  // An area for a target file is one shot of its own, ended as in work mode 1.
  return {shot_.HasTarget() ? 1 : settings_.WorkMode, flags_.oneShot,
          settings_.PriorityChange && settings_.PriorityAutoChange};
}

bool MainWindow::OpenOverlay() {
  Image frozen;
  Rect place;
  const bool opened = shot_.CaptureDesktop(frozen, place) &&
                      overlay_.Open(Handle(), std::move(frozen), place, [this](std::optional<AreaOverlay::Area> area) {
                        OnAreaClosed(std::move(area));
                      });
  if (!opened && shot_.Requested()) SettleRequestedShot(ExitCode::kCaptureFailed);
  return opened;
}

void MainWindow::OnAreaClosed(std::optional<AreaOverlay::Area> area) {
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

void MainWindow::StartAreaSeries(const Rect& area) {
  // The series of work mode 2 starts on the confirmation of its area, the shot in hand first.
  shot_.StartCaptureThread();
  shot_.ForgetSeriesFrame();
  series_.StartArea(area, settings_);
}

void MainWindow::RouteScreenshot() {
  // An area shot goes where every shot goes.
  shot_.Route();
}

void MainWindow::ShowSettings() {
  SelectMainPage(1);
  ShowMainWindow();
}

void MainWindow::PlayModeSound(int workMode) {
  notifications_.PlayModeSound(workMode);
}

void MainWindow::PriorityChange(bool raise) {
  tessellum::PriorityChange(raise, settings_, processPriority_);
}

void MainWindow::CreateScreenshot(int captureKind) { shot_.Take(captureKind, series_.Area()); }

void MainWindow::ShowPreview() {
  SelectMainPage(0);
  frame_.EnablePreviewButton(true);
  ShowMainWindow(&shot_.ShotPlace());
}

void MainWindow::PngBitBtn1Click() {
  if (viewer_.Visible()) return;
  // Made the first time it is needed, then only hidden between viewings.
  if (!viewer_.Handle() && !viewer_.Create()) return;
  viewer_.ToShow(shot_.Shot(), shot_.ShotPlace());
}

void MainWindow::PngBitBtn2Click() { SaveFileDialog(); }

void MainWindow::SaveFileDialog() {
  shot_.SaveFileDialog();
  ShowOnPages();
}

void MainWindow::BringToForeground() { SetForegroundWindow(Handle()); }

bool MainWindow::Visible() { return IsWindowVisible(Handle()) != FALSE; }

bool MainWindow::SettingsPageShown() { return settingsPageShown_; }

void MainWindow::DisablePreviewButton() { frame_.EnablePreviewButton(false); }

void MainWindow::Close() { SendMessageW(Handle(), WM_CLOSE, 0, 0); }

bool MainWindow::OneShot() { return flags_.oneShot; }

void MainWindow::RestoreNormal() { PriorityChange(false); }

int MainWindow::ShowMessage(const std::string& text, UINT flags, HWND owner) {
  if (!owner) owner = Handle();
  SetForegroundWindow(owner);
  return MessageBoxW(owner, ui::Widen(text).c_str(), L"Tessellum", flags | MB_SETFOREGROUND | MB_TOPMOST);
}

void MainWindow::Quit() { tessellum::Quit(*this, settings_, flags_); }

void MainWindow::QuitEx() {
  // A run for one shot ends only once its files are written and their messages were shown.
  if (!shot_.WritesDone()) {
    quitExPending_ = true;
    return;
  }
  quitExPending_ = false;
  tessellum::QuitEx(*this, settings_, flags_);
}

void MainWindow::OnShotsWritten() {
  if (flags_.ended) return;
  shot_.DeliverResults();
  if (quitExPending_ && shot_.WritesDone()) QuitEx();
  // The counters and a fallen-back folder may have changed.
  if (Handle()) ShowOnPages();
}

}  // namespace tessellum
