#include "app/win32/main_window.h"

#include "capture/screen.h"
#include "resource.h"
#include "settings/defaults.h"
#include "settings/storage.h"
#include "ui/text.h"

namespace tessellum {

namespace {

constexpr int kClientWidth = 481;
constexpr int kClientHeight = 325;

}  // namespace

MainWindow::MainWindow(HINSTANCE instance)
    : instance_(instance), stringTable_(instance), strings_(stringTable_) {}

bool MainWindow::Start(const std::vector<std::string>& arguments) {
  RECT frame{0, 0, kClientWidth, kClientHeight};
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
  AdjustWindowRectEx(&frame, style, FALSE, 0);
  ClassInfo info{TESSELLUM_MAIN_WINDOW_CLASS};
  info.icon = LoadIconW(instance_, L"MAINICON");
  info.background = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  if (!Create(info, L"Tessellum", style, 0, CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left,
              frame.bottom - frame.top)) {
    return false;
  }
  taskbarCreatedMessage_ = RegisterWindowMessageW(L"TaskbarCreated");

  requests_ = Check_cmd_Params(arguments);
  oneShot_ = requests_.OneShot;
  LoadSettings();

  // A run for one shot outside manual mode lives only until its shot: no icon for it.
  if (!(oneShot_ && settings_.WorkMode != 0) && settings_.TrayIconEnabled) {
    tray_.Show(Handle());
    SetTimer(Handle(), kTrayTimer, 60000, nullptr);
  }
  settingsSaved_ = true;
  keepRunning_ = true;
  if (requests_.AnyDeferred()) SetTimer(Handle(), kStartupTimer, 1, nullptr);
  return true;
}

void MainWindow::LoadSettings() {
  if (store_.Exists()) {
    ReadStoredValues(store_, settings_);
    strings_.SetLanguage(settings_.Language);
  } else {
    settings_.Language = CheckSystemLanguage();
    strings_.SetLanguage(settings_.Language);
    SetDefaultSettings(settings_, defaults_, strings_);
  }
}

LRESULT MainWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TIMER:
      if (wParam == kStartupTimer) OnStartupTimer();
      if (wParam == kTrayTimer && settings_.TrayIconEnabled) tray_.Show(Handle());
      return 0;
    case WM_TRAYICON:
      OnTrayMessage(lParam);
      return 0;
    case WM_COMMAND:
      OnCommand(LOWORD(wParam));
      return 0;
    case WM_CLOSE:
      // Closing only hides the window while the program runs.
      if (keepRunning_) {
        ShowWindow(Handle(), SW_HIDE);
        return 0;
      }
      EndProgram();
      return 0;
    case WM_QUERYENDSESSION:
      // Never block the end of the session; everything is written before it goes.
      WriteAllValues(store_, settings_);
      settingsSaved_ = true;
      return TRUE;
    case WM_ENDSESSION:
      if (wParam) {
        keepRunning_ = false;
        EndProgram();
      }
      return 0;
    case WM_DESTROY:
      tray_.Hide();
      PostQuitMessage(0);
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

void MainWindow::OnStartupTimer() {
  KillTimer(Handle(), kStartupTimer);
  for (int mode = 0; mode < 4; ++mode) {
    if (requests_.ModeRequested[static_cast<size_t>(mode)]) settings_.WorkMode = mode;
  }
  if (settings_.WorkMode == 0) oneShot_ = false;
  if (requests_.FullShotRequested) MainActions(1);
}

void MainWindow::OnTrayMessage(LPARAM event) {
  if (event == WM_RBUTTONUP) ShowTrayMenu();
}

void MainWindow::ShowTrayMenu() {
  HMENU menu = CreatePopupMenu();
  AppendMenuW(menu, MF_STRING, IDM_TRAY_SETTINGS, ui::Widen(strings_.LoadStrEx(580)).c_str());
  AppendMenuW(menu, MF_STRING, IDM_TRAY_ABOUT, ui::Widen(strings_.LoadStrEx(582)).c_str());
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(menu, MF_STRING, IDM_TRAY_QUIT, ui::Widen(strings_.LoadStrEx(583)).c_str());
  SetMenuDefaultItem(menu, IDM_TRAY_SETTINGS, FALSE);

  POINT at;
  GetCursorPos(&at);
  // Without the foreground the menu would not close when the user clicks elsewhere.
  SetForegroundWindow(Handle());
  TrackPopupMenu(menu, TPM_RIGHTBUTTON, at.x, at.y, 0, Handle(), nullptr);
  PostMessageW(Handle(), WM_NULL, 0, 0);
  DestroyMenu(menu);
}

void MainWindow::OnCommand(int id) {
  if (id == IDM_TRAY_QUIT) Quit();
}

void MainWindow::MainActions(int actionId) {
  if (actionId == 1) CreateScreenshot(0);
}

void MainWindow::CreateScreenshot(int captureKind) {
  Rect rect = screen_.PrimaryScreenRect();
  (void)captureKind;
  if (!screen_.CaptureScreenRect(rect, isWin2000OrLater_, settings_.IncludeCursor, screenshot_)) {
    MessageBeep(MB_OK);
    if (oneShot_) QuitEx();
    return;
  }
  if (settings_.WorkMode == 1) AutosaveScreenshot();
}

void MainWindow::AutosaveScreenshot() { save_.AutosaveScreenshot(); }

void MainWindow::SaveScreenshot(const std::string& stem, int saveFormat) { save_.SaveScreenshot(stem, saveFormat); }

void MainWindow::EndSave() { save_.EndSave(); }

void MainWindow::BringToForeground() { SetForegroundWindow(Handle()); }

bool MainWindow::Visible() { return IsWindowVisible(Handle()); }

// Until the pages exist the main window shows neither the settings page nor a Preview button.
bool MainWindow::SettingsPageShown() { return false; }

void MainWindow::DisablePreviewButton() {}

void MainWindow::Close() { SendMessageW(Handle(), WM_CLOSE, 0, 0); }

// Until the series exists no series timer runs.
bool MainWindow::TimerEnabled() { return false; }

void MainWindow::DisableTimer() { KillTimer(Handle(), kSeriesTimer); }

int MainWindow::Counter() { return 0; }

bool MainWindow::OneShot() { return oneShot_; }

void MainWindow::RestoreNormal() {
  SetPriorityClass(GetCurrentProcess(), NORMAL_PRIORITY_CLASS);
  SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_NORMAL);
}

// The shot sound and the after-save action come with the notifications.
void MainWindow::PlaySoundAfterSave() {}

void MainWindow::ExecuteAfterSave(const std::string&) {}

int MainWindow::ShowMessage(const std::string& text, UINT flags) {
  SetForegroundWindow(Handle());
  return MessageBoxW(Handle(), ui::Widen(text).c_str(), L"Tessellum", flags);
}

void MainWindow::Quit() {
  if (settings_.ConfirmationOnClose &&
      ShowMessage(strings_.LoadStrEx(825), MB_ICONINFORMATION | MB_YESNO) != IDYES) {
    return;
  }
  keepRunning_ = false;
  settingsSaved_ = false;
  ShowWindow(Handle(), SW_HIDE);
  WriteAllValues(store_, settings_);
  settingsSaved_ = true;
  EndProgram();
}

void MainWindow::QuitEx() {
  ShowWindow(Handle(), SW_HIDE);
  settingsSaved_ = true;
  keepRunning_ = false;
  WriteOneShotValues(store_, settings_);
  EndProgram();
}

void MainWindow::EndProgram() {
  KillTimer(Handle(), kTrayTimer);
  KillTimer(Handle(), kSeriesTimer);
  KillTimer(Handle(), kStartupTimer);
  tray_.Hide();
  DestroyWindow(Handle());
}

}  // namespace tessellum
