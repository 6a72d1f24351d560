#include "driver.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <commctrl.h>
#include <psapi.h>
#include <shellapi.h>
#include <wincodec.h>

#include <thread>

#include "resource.h"

namespace e2e {

namespace {

constexpr wchar_t kSettingsKey[] = L"Software\\Tessellum";
constexpr wchar_t kRunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";

void PumpMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

struct WindowSearch {
  DWORD process;
  const wchar_t* className;
  std::vector<HWND> found;
};

BOOL CALLBACK CollectWindow(HWND hwnd, LPARAM context) {
  auto* search = reinterpret_cast<WindowSearch*>(context);
  DWORD process = 0;
  GetWindowThreadProcessId(hwnd, &process);
  if (search->process != 0 && process != search->process) return TRUE;
  if (search->className) {
    wchar_t name[256] = {};
    GetClassNameW(hwnd, name, 256);
    if (lstrcmpW(name, search->className) != 0) return TRUE;
  }
  search->found.push_back(hwnd);
  return TRUE;
}

std::vector<HWND> TopLevelWindows(DWORD process, const wchar_t* className) {
  WindowSearch search{process, className, {}};
  EnumWindows(&CollectWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

}  // namespace

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    PumpMessages();
    if (condition()) return true;
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(20ms);
  }
}

std::wstring PathBesideThisProgram(const std::wstring& name) {
  wchar_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring path(self);
  return path.substr(0, path.find_last_of(L"\\/") + 1) + name;
}

std::wstring ProgramPath() { return PathBesideThisProgram(L"tessellum.exe"); }

std::wstring ProgramText(int id) {
  static HMODULE program =
      LoadLibraryExW(ProgramPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  wchar_t language[64] = {};
  GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SENGLANGUAGE, language, 64);
  bool russian = lstrcmpiW(language, L"Russian") == 0;
  const wchar_t* text = nullptr;
  int length = LoadStringW(program, static_cast<UINT>(russian ? id : id + 1000),
                           reinterpret_cast<LPWSTR>(&text), 0);
  return length > 0 ? std::wstring(text, static_cast<size_t>(length)) : std::wstring();
}

Program::Program(const std::wstring& arguments) : Program(arguments, nullptr) {}

Program::Program(const std::wstring& arguments, HANDLE standardOutput) {
  std::wstring commandLine = L"\"" + ProgramPath() + L"\"";
  if (!arguments.empty()) commandLine += L" " + arguments;
  STARTUPINFOW startup{sizeof startup};
  // Without an output of its own the program starts as from the desktop, with none: Wine would
  // otherwise hand a windowed program the test's own standard handles, which Windows does not.
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = startup.hStdError = standardOutput;
  CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, standardOutput ? TRUE : FALSE, 0, nullptr, nullptr,
                 &startup, &info_);
}

Program::~Program() {
  if (!info_.hProcess) return;
  if (Running()) {
    TerminateProcess(info_.hProcess, 99);
    WaitForSingleObject(info_.hProcess, 5000);
  }
  CloseHandle(info_.hThread);
  CloseHandle(info_.hProcess);
}

bool Program::Running() const {
  return info_.hProcess && WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT;
}

std::optional<DWORD> Program::WaitForExit(std::chrono::milliseconds timeout) const {
  if (!info_.hProcess) return std::nullopt;
  if (!WaitUntil([this] { return !Running(); }, timeout)) return std::nullopt;
  DWORD code = 0;
  GetExitCodeProcess(info_.hProcess, &code);
  return code;
}

std::vector<HWND> Program::Windows(const wchar_t* className) const {
  return TopLevelWindows(Id(), className);
}

std::vector<HWND> Program::VisibleWindows() const {
  std::vector<HWND> visible;
  for (HWND hwnd : Windows()) {
    if (IsWindowVisible(hwnd)) visible.push_back(hwnd);
  }
  return visible;
}

HWND Program::ShownWindow(const wchar_t* className) const {
  for (HWND hwnd : Windows(className)) {
    if (IsWindowVisible(hwnd)) return hwnd;
  }
  return nullptr;
}

HWND Program::MainWindow(std::chrono::milliseconds timeout) const {
  HWND found = nullptr;
  WaitUntil(
      [&] {
        auto windows = Windows(TESSELLUM_MAIN_WINDOW_CLASS);
        found = windows.empty() ? nullptr : windows.front();
        return found != nullptr;
      },
      timeout);
  return found;
}

HWND Program::ReadyMainWindow() const {
  HWND main = MainWindow();
  // The window exists before the start-up has registered the hotkeys; the start-up is over once
  // the program waits in its message loop. Wine may call a process idle a little early.
  if (main) WaitForInputIdle(info_.hProcess, 10000);
  if (main) WaitUntil([] { return false; }, 300ms);
  return main;
}

HWND Program::WaitForMessageBox(std::chrono::milliseconds timeout) const {
  HWND found = nullptr;
  WaitUntil(
      [&] {
        for (HWND hwnd : Windows(L"#32770")) {
          wchar_t title[64] = {};
          GetWindowTextW(hwnd, title, 64);
          if (IsWindowVisible(hwnd) && lstrcmpW(title, L"Tessellum") == 0) found = hwnd;
        }
        return found != nullptr;
      },
      timeout);
  return found;
}

LRESULT EndTheSession(HWND main, bool ends) {
  DWORD_PTR reply = 0;
  SendMessageTimeoutW(main, WM_QUERYENDSESSION, 0, 0, SMTO_BLOCK, 10000, &reply);
  DWORD_PTR ignored = 0;
  SendMessageTimeoutW(main, WM_ENDSESSION, ends ? TRUE : FALSE, 0, SMTO_BLOCK, 20000, &ignored);
  return static_cast<LRESULT>(reply);
}

void ExpectInsideWorkArea(HWND window) {
  // A dialog may still change its size just after it shows.
  WaitUntil([] { return false; }, 300ms);
  RECT rect;
  GetWindowRect(window, &rect);
  MONITORINFO monitor{sizeof monitor};
  GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
  const RECT& work = monitor.rcWork;
  EXPECT_TRUE(rect.left >= work.left && rect.top >= work.top && rect.right <= work.right && rect.bottom <= work.bottom)
      << "window " << rect.left << "," << rect.top << ".." << rect.right << "," << rect.bottom << " leaves the work area "
      << work.left << "," << work.top << ".." << work.right << "," << work.bottom;
}

std::wstring WindowText(HWND window) {
  // WM_GETTEXT asks the control itself: for another process's window GetWindowText returns only
  // the caption the system keeps, which an edit field's typed text never reaches.
  wchar_t buffer[4096] = {};
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(window, WM_GETTEXT, 4096, reinterpret_cast<LPARAM>(buffer), SMTO_NORMAL, 5000, &copied);
  return buffer;
}

HWND Program::WaitForFileDialog() const {
  HWND found = nullptr;
  WaitUntil([&] {
    for (HWND hwnd : Windows(L"#32770")) {
      if (IsWindowVisible(hwnd) && WindowText(hwnd) != L"Tessellum") found = hwnd;
    }
    return found != nullptr;
  });
  return found;
}

HWND Program::OpenSaveDialogFromPreview() const {
  HWND main = MainWindow();
  if (!main || !WaitUntil([&] { return IsWindowVisible(main) != FALSE; })) return nullptr;
  ClickButton(main, IDC_PREVIEW_SAVE_BUTTON);
  return WaitForFileDialog();
}

void ChooseFile(HWND dialog, const std::wstring& path) {
  // The name box of the system's file dialogs: the combo box of the newer layout, the edit field
  // of the older one.
  SetDlgItemTextW(dialog, 1148, path.c_str());
  SetDlgItemTextW(dialog, 1152, path.c_str());
  PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
}

std::wstring MessageBoxText(HWND box) {
  // The message text is the static control with the id 0xFFFF.
  HWND text = GetDlgItem(box, 0xFFFF);
  wchar_t buffer[4096] = {};
  GetWindowTextW(text, buffer, 4096);
  return buffer;
}

void Answer(HWND box, int button) {
  PostMessageW(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(box, button)));
}

bool TrayIconRegistered(HWND owner, UINT id) {
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof data;
  data.hWnd = owner;
  data.uID = id;
  data.uFlags = 0;  // change nothing: the shell only says whether it knows the icon
  return Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE;
}

void PostTrayEvent(HWND owner, UINT event) {
  POINT at{};
  GetCursorPos(&at);
  PostMessageW(owner, WM_TRAYICON, MAKEWPARAM(at.x, at.y), MAKELPARAM(event, TRAY_ICON_ID));
}

void PostTrayRightClick(HWND owner) {
  PostTrayEvent(owner, WM_RBUTTONDOWN);
  PostTrayEvent(owner, WM_RBUTTONUP);
  PostTrayEvent(owner, WM_CONTEXTMENU);
}

namespace {

// A visible balloon of another process: the shell's.
HWND ShellBalloon() {
  for (HWND tip : TopLevelWindows(0, TOOLTIPS_CLASSW)) {
    DWORD process = 0;
    GetWindowThreadProcessId(tip, &process);
    if (process != GetCurrentProcessId() && IsWindowVisible(tip) &&
        (GetWindowLongW(tip, GWL_STYLE) & TTS_BALLOON)) {
      return tip;
    }
  }
  return nullptr;
}

// The balloon's text, read through memory lent in the shell's process:
// a tooltip answers with pointers into the asking process.
std::wstring ReadBalloon(HWND tip) {
  DWORD processId = 0;
  GetWindowThreadProcessId(tip, &processId);
  HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
  if (!process) return {};
  constexpr size_t kChars = 1024;
  struct Remote {
    TTTOOLINFOW tool;
    wchar_t text[kChars];
  };
  auto* remote = static_cast<Remote*>(VirtualAllocEx(process, nullptr, sizeof(Remote), MEM_COMMIT, PAGE_READWRITE));
  std::wstring notice;
  if (remote) {
    Remote local{};
    local.tool.cbSize = sizeof local.tool;
    local.tool.lpszText = remote->text;
    WriteProcessMemory(process, remote, &local, sizeof local, nullptr);
    SendMessageW(tip, TTM_ENUMTOOLSW, 0, reinterpret_cast<LPARAM>(&remote->tool));
    if (ReadProcessMemory(process, remote, &local, sizeof local, nullptr)) {
      local.text[kChars - 1] = L'\0';
      notice = local.text;
    }
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
  }
  CloseHandle(process);
  return notice;
}

}  // namespace

bool TrayNoticeShown() { return ShellBalloon() != nullptr; }

// The shell's windows that show a folder of this name, of any program and in any class: the title
// holds the folder's name, alone or in its path.
std::vector<HWND> FolderWindows(const std::wstring& name) {
  struct Search {
    const std::wstring& name;
    std::vector<HWND> found;
  } search{name, {}};
  EnumWindows(
      [](HWND window, LPARAM context) -> BOOL {
        auto* s = reinterpret_cast<Search*>(context);
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        if (process != GetCurrentProcessId() && IsWindowVisible(window) &&
            WindowText(window).find(s->name) != std::wstring::npos) {
          s->found.push_back(window);
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::wstring WaitForTrayNotice(std::chrono::milliseconds timeout) {
  HWND tip = nullptr;
  if (!WaitUntil([&] { return (tip = ShellBalloon()) != nullptr; }, timeout)) return {};
  return ReadBalloon(tip);
}

HWND WaitForPopupMenu(std::chrono::milliseconds timeout) {
  HWND found = nullptr;
  WaitUntil(
      [&] {
        for (HWND hwnd : TopLevelWindows(0, L"#32768")) {
          if (IsWindowVisible(hwnd)) found = hwnd;
        }
        return found != nullptr;
      },
      timeout);
  return found;
}

bool WaitUntilHotkeyHeld(UINT modifiers, UINT key, std::chrono::milliseconds timeout) {
  return WaitUntil(
      [&] {
        if (!RegisterHotKey(nullptr, 0x7FF0, modifiers, key)) return true;
        UnregisterHotKey(nullptr, 0x7FF0);
        return false;
      },
      timeout);
}

double CommittedMegabytes(const Program& program) {
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, program.Id());
  PROCESS_MEMORY_COUNTERS_EX counters{};
  counters.cb = sizeof counters;
  const bool read = process && GetProcessMemoryInfo(process, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                                                    sizeof counters);
  if (process) CloseHandle(process);
  return read ? static_cast<double>(counters.PagefileUsage) / (1 << 20) : 0;
}

DWORD PriorityClassOf(const Program& program) {
  HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, program.Id());
  DWORD priority = process ? GetPriorityClass(process) : 0;
  if (process) CloseHandle(process);
  return priority;
}

HWND ShownMainWindow(const Program& program) {
  if (!WaitUntilStarted(program)) return nullptr;
  HWND main = program.MainWindow();
  return WaitUntil([&] { return IsWindowVisible(main) != FALSE; }) ? main : nullptr;
}

bool WaitUntilStarted(const Program& program) {
  // The probe holds the combination for a moment at each try: started too early, it could take it
  // from the start-up's own registration, which follows the window's creation at once.
  if (!program.MainWindow(15s) || !program.ReadyMainWindow()) return false;
  if (!WaitUntilHotkeyHeld(MOD_CONTROL | MOD_SHIFT, VK_SNAPSHOT)) return false;
  // The start-up requests run at the first timer tick after the hotkeys are registered.
  WaitUntil([] { return false; }, 200ms);
  return true;
}

void PressKeys(const std::vector<WORD>& virtualKeys) {
  for (WORD key : virtualKeys) {
    INPUT inputs[2] = {};
    inputs[0].type = INPUT_KEYBOARD;
    inputs[0].ki.wVk = key;
    inputs[1] = inputs[0];
    inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, inputs, sizeof(INPUT));
    WaitUntil([] { return false; }, 50ms);
  }
}

void TypeText(const std::wstring& text) {
  for (wchar_t unit : text) {
    INPUT inputs[2] = {};
    inputs[0].type = INPUT_KEYBOARD;
    inputs[0].ki.wScan = unit;
    inputs[0].ki.dwFlags = KEYEVENTF_UNICODE;
    inputs[1] = inputs[0];
    inputs[1].ki.dwFlags = KEYEVENTF_UNICODE | KEYEVENTF_KEYUP;
    SendInput(2, inputs, sizeof(INPUT));
    WaitUntil([] { return false; }, 30ms);
  }
}

void PressCombination(const std::vector<WORD>& modifiers, WORD key) {
  std::vector<INPUT> inputs;
  auto add = [&](WORD vk, DWORD flags) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    input.ki.dwFlags = flags;
    inputs.push_back(input);
  };
  for (WORD m : modifiers) add(m, 0);
  add(key, 0);
  add(key, KEYEVENTF_KEYUP);
  for (auto it = modifiers.rbegin(); it != modifiers.rend(); ++it) add(*it, KEYEVENTF_KEYUP);
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

namespace {

void SendKey(WORD key, DWORD flags) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.dwFlags = flags;
  SendInput(1, &input, sizeof input);
}

}  // namespace

void KeyDown(WORD key) { SendKey(key, 0); }
void KeyUp(WORD key) { SendKey(key, KEYEVENTF_KEYUP); }

bool MoveMouse(int x, int y) {
  // Absolute positions run from 0 to 65535 over the whole desktop, every monitor; rounded up, each
  // lands on the pixel meant.
  const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
  const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
  const int width = GetSystemMetrics(SM_CXVIRTUALSCREEN);
  const int height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = ((x - left) * 65536 + width - 1) / width;
  input.mi.dy = ((y - top) * 65536 + height - 1) / height;
  input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK;
  auto there = [&] {
    POINT at;
    return GetCursorPos(&at) && at.x == x && at.y == y;
  };
  // Under Wine the pointer can be taken back: the position a move gives is checked against the X
  // pointer once it has not changed for 100 ms, and a late X event of another program can carry
  // an older one. So the pointer must still be there after the program's moment, or the move is
  // made again: a press must never land where the pointer was before.
  for (int attempt = 0; attempt < 3; ++attempt) {
    SendInput(1, &input, sizeof input);
    const bool arrived = WaitUntil(there, 2s);
    // The program reads the pointer when it handles the move: let it do so before the next step.
    WaitUntil([] { return false; }, 150ms);
    if (arrived && there()) return true;
  }
  return false;
}

void MouseButton(DWORD flag) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flag;
  SendInput(1, &input, sizeof input);
  WaitUntil([] { return false; }, 150ms);
}

void DragMouse(POINT from, POINT to) {
  EXPECT_TRUE(MoveMouse(from.x, from.y));
  MouseButton(MOUSEEVENTF_LEFTDOWN);
  EXPECT_TRUE(MoveMouse((from.x + to.x) / 2, (from.y + to.y) / 2));
  EXPECT_TRUE(MoveMouse(to.x, to.y));
  MouseButton(MOUSEEVENTF_LEFTUP);
}

void ClickButton(HWND window, int id) {
  PostMessageW(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(window, id)));
}

namespace registry {

void DeleteSettings() { RegDeleteTreeW(HKEY_CURRENT_USER, kSettingsKey); }

namespace {

// Values a scenario stores are settings of this version: without AppVersion the program would
// rightly discard them.
void MarkCurrentVersion() {
  DWORD version = 0;
  DWORD size = sizeof version;
  if (RegGetValueW(HKEY_CURRENT_USER, kSettingsKey, L"AppVersion", RRF_RT_REG_DWORD, nullptr, &version,
                   &size) == ERROR_SUCCESS) {
    return;
  }
  version = 300;
  RegSetKeyValueW(HKEY_CURRENT_USER, kSettingsKey, L"AppVersion", REG_DWORD, &version, sizeof version);
}

}  // namespace

void WriteNumber(const wchar_t* name, DWORD value) {
  if (lstrcmpW(name, L"AppVersion") != 0) MarkCurrentVersion();
  RegSetKeyValueW(HKEY_CURRENT_USER, kSettingsKey, name, REG_DWORD, &value, sizeof value);
}

void WriteText(const wchar_t* name, const std::wstring& value) {
  MarkCurrentVersion();
  RegSetKeyValueW(HKEY_CURRENT_USER, kSettingsKey, name, REG_SZ, value.c_str(),
                  static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
}

std::optional<DWORD> ReadNumber(const wchar_t* name) {
  DWORD value = 0;
  DWORD size = sizeof value;
  if (RegGetValueW(HKEY_CURRENT_USER, kSettingsKey, name, RRF_RT_REG_DWORD, nullptr, &value, &size) !=
      ERROR_SUCCESS) {
    return std::nullopt;
  }
  return value;
}

std::optional<std::wstring> ReadText(const wchar_t* name) {
  wchar_t buffer[4096] = {};
  DWORD size = sizeof buffer;
  if (RegGetValueW(HKEY_CURRENT_USER, kSettingsKey, name, RRF_RT_REG_SZ, nullptr, buffer, &size) !=
      ERROR_SUCCESS) {
    return std::nullopt;
  }
  return std::wstring(buffer);
}

std::vector<std::wstring> ValueNames() {
  std::vector<std::wstring> names;
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, kSettingsKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return names;
  for (DWORD i = 0;; ++i) {
    wchar_t name[256];
    DWORD length = 256;
    if (RegEnumValueW(key, i, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    names.emplace_back(name, length);
  }
  RegCloseKey(key);
  return names;
}

bool SettingsExist() {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, kSettingsKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  RegCloseKey(key);
  return true;
}

void WriteRunValue(const std::wstring& value) {
  RegSetKeyValueW(HKEY_CURRENT_USER, kRunKey, L"Tessellum", REG_SZ, value.c_str(),
                  static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
}

std::optional<std::wstring> ReadRunValue() {
  wchar_t buffer[4096] = {};
  DWORD size = sizeof buffer;
  if (RegGetValueW(HKEY_CURRENT_USER, kRunKey, L"Tessellum", RRF_RT_REG_SZ, nullptr, buffer, &size) !=
      ERROR_SUCCESS) {
    return std::nullopt;
  }
  return std::wstring(buffer);
}

void DeleteRunValue() { RegDeleteKeyValueW(HKEY_CURRENT_USER, kRunKey, L"Tessellum"); }

void WriteBmpAutosave(const std::wstring& folder) {
  WriteNumber(L"WorkMode", 1);
  WriteText(L"DirAutosave", folder);
  WriteNumber(L"GraphFormatAutosave", 0);
}

void WriteBmpManualSave(const std::wstring& folder) {
  WriteNumber(L"WorkMode", 0);
  WriteNumber(L"LastSaveFormat", 1);
  WriteText(L"LastSavePath", folder + L"\\earlier.bmp");
  WriteNumber(L"TrayIconEnabled", 0);
}

void WriteRedCornerInscription() {
  WriteNumber(L"InscriptionEnabled", 1);
  WriteText(L"InscriptionText", L"   Tessellum");
  WriteNumber(L"InscriptionCoordinates", 0);
  WriteNumber(L"InsX", 0);
  WriteNumber(L"InsY", 0);
  WriteNumber(L"InscriptionBackGroundColor", RGB(255, 0, 0));
}

}  // namespace registry

TempDirectory::TempDirectory() {
  wchar_t base[MAX_PATH];
  GetTempPathW(MAX_PATH, base);
  // Two made in the same millisecond (a scenario's shots and series folders) must not be one: the
  // count tells them apart, and a name already there is passed over.
  static unsigned made = 0;
  do {
    path_ = std::wstring(base) + L"tessellum-e2e-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
            std::to_wstring(GetTickCount64()) + L"-" + std::to_wstring(++made);
  } while (!CreateDirectoryW(path_.c_str(), nullptr) && GetLastError() == ERROR_ALREADY_EXISTS);
}

TempDirectory::~TempDirectory() {
  for (const std::wstring& file : Files()) DeleteFileW((path_ + L"\\" + file).c_str());
  RemoveDirectoryW(path_.c_str());
}

std::vector<std::wstring> TempDirectory::Files() const { return FilesIn(path_); }

std::vector<std::wstring> FilesIn(const std::wstring& folder) {
  std::vector<std::wstring> files;
  WIN32_FIND_DATAW data;
  HANDLE find = FindFirstFileW((folder + L"\\*").c_str(), &data);
  if (find == INVALID_HANDLE_VALUE) return files;
  do {
    if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) files.push_back(data.cFileName);
  } while (FindNextFileW(find, &data));
  FindClose(find);
  return files;
}

std::optional<std::wstring> TinyDrive() {
  const char* drive = std::getenv("TESSELLUM_TINY_DRIVE");
  if (!drive || !*drive) return std::nullopt;
  std::wstring root = std::wstring(drive, drive + std::strlen(drive)) + L"\\";
  ULARGE_INTEGER total{};
  if (!GetDiskFreeSpaceExW(root.c_str(), nullptr, &total, nullptr) || total.QuadPart > (1u << 20)) return std::nullopt;
  return root;
}

std::vector<std::uint8_t> ReadFileBytes(const std::wstring& path) {
  std::vector<std::uint8_t> bytes;
  // Shared every way: a file that has just been moved into place may still be held for a moment by
  // the handle that moved it, which holds it for deletion, and a stricter open would fail then.
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return bytes;
  LARGE_INTEGER size{};
  GetFileSizeEx(file, &size);
  bytes.resize(static_cast<size_t>(size.QuadPart));
  DWORD read = 0;
  ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
  bytes.resize(read);
  CloseHandle(file);
  return bytes;
}

std::optional<Picture> ReadBmp(const std::vector<std::uint8_t>& bytes) {
  auto le32 = [&](size_t at) {
    return static_cast<std::int32_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
                                     static_cast<std::uint32_t>(bytes[at + 3]) << 24);
  };
  if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M') return std::nullopt;
  if (static_cast<size_t>(le32(2)) != bytes.size()) return std::nullopt;
  const int bits = bytes[28] | bytes[29] << 8;
  if (bits != 24 && bits != 32) return std::nullopt;
  Picture picture;
  picture.width = le32(18);
  const int storedHeight = le32(22);  // positive: the bottom row first
  picture.height = storedHeight < 0 ? -storedHeight : storedHeight;
  const size_t stride =
      (static_cast<size_t>(picture.width) * static_cast<size_t>(bits) + 31) / 32 * 4;
  const size_t offset = static_cast<size_t>(le32(10));
  if (offset + stride * static_cast<size_t>(picture.height) > bytes.size()) return std::nullopt;
  for (int y = 0; y < picture.height; ++y) {
    const int stored = storedHeight < 0 ? y : picture.height - 1 - y;
    const std::uint8_t* row = bytes.data() + offset + stride * static_cast<size_t>(stored);
    for (int x = 0; x < picture.width; ++x) {
      const std::uint8_t* p = row + x * bits / 8;
      picture.pixels.push_back(RGB(p[2], p[1], p[0]));
    }
  }
  return picture;
}

void WriteFileBytes(const std::wstring& path, const std::vector<std::uint8_t>& bytes) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
}

std::optional<Picture> ReadPicture(const std::wstring& path) {
  // Read through ReadFileBytes, for its sharing, and decoded from memory.
  return DecodePicture(ReadFileBytes(path));
}

std::optional<Picture> DecodePicture(const std::vector<std::uint8_t>& bytes) {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  std::optional<Picture> picture;
  IWICImagingFactory* factory = nullptr;
  IWICStream* stream = nullptr;
  IWICBitmapDecoder* decoder = nullptr;
  IWICBitmapFrameDecode* frame = nullptr;
  IWICFormatConverter* converter = nullptr;
  UINT width = 0, height = 0;
  if (SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory))) &&
      !bytes.empty() && SUCCEEDED(factory->CreateStream(&stream)) &&
      SUCCEEDED(stream->InitializeFromMemory(const_cast<BYTE*>(bytes.data()), static_cast<DWORD>(bytes.size()))) &&
      SUCCEEDED(factory->CreateDecoderFromStream(stream, nullptr, WICDecodeMetadataCacheOnLoad, &decoder)) &&
      SUCCEEDED(decoder->GetFrame(0, &frame)) && SUCCEEDED(factory->CreateFormatConverter(&converter)) &&
      SUCCEEDED(converter->Initialize(frame, GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone, nullptr, 0,
                                      WICBitmapPaletteTypeCustom)) &&
      SUCCEEDED(converter->GetSize(&width, &height))) {
    std::vector<std::uint8_t> bgra(static_cast<size_t>(width) * height * 4);
    if (SUCCEEDED(converter->CopyPixels(nullptr, width * 4, static_cast<UINT>(bgra.size()), bgra.data()))) {
      picture = Picture{static_cast<int>(width), static_cast<int>(height), {}};
      for (size_t i = 0; i < bgra.size(); i += 4) picture->pixels.push_back(RGB(bgra[i + 2], bgra[i + 1], bgra[i]));
    }
  }
  for (IUnknown* object : std::initializer_list<IUnknown*>{converter, frame, decoder, stream, factory}) {
    if (object) object->Release();
  }
  CoUninitialize();
  return picture;
}

COLORREF PatternWindow::ColourAt(int x, int y) {
  return RGB((x * 7 + y) & 0xFF, (y * 5 + x / 3) & 0xFF, ((x ^ y) * 3) & 0xFF);
}

PatternWindow::PatternWindow()
    : PatternWindow(RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}) {}

PatternWindow::PatternWindow(const RECT& area) { Show(area, ColourAt); }

PatternWindow::PatternWindow(const Picture& picture) {
  Show(RECT{0, 0, picture.width, picture.height}, [&](int x, int y) { return picture.At(x, y); });
}

void PatternWindow::Show(const RECT& area, const std::function<COLORREF(int, int)>& colourAt) {
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;

  // The pattern is drawn once into a bitmap and blitted on every paint.
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  pattern_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  auto* pixels = static_cast<std::uint32_t*>(bits);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      COLORREF c = colourAt(area.left + x, area.top + y);
      pixels[y * width + x] = GetBValue(c) | GetGValue(c) << 8 | GetRValue(c) << 16;
    }
  }

  WNDCLASSW wc{};
  wc.lpfnWndProc = [](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
    if (message == WM_PAINT) {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      auto pattern = reinterpret_cast<HBITMAP>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
      HDC memory = CreateCompatibleDC(dc);
      HGDIOBJ previous = SelectObject(memory, pattern);
      RECT client;
      GetClientRect(hwnd, &client);
      BitBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
      SelectObject(memory, previous);
      DeleteDC(memory);
      EndPaint(hwnd, &ps);
      return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
  };
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = L"TessellumE2EPattern";
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  RegisterClassW(&wc);
  hwnd_ = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, wc.lpszClassName, L"pattern", WS_POPUP,
                          area.left, area.top, width, height, nullptr, nullptr, wc.hInstance, nullptr);
  SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(pattern_));
  ShowWindow(hwnd_, SW_SHOW);
  UpdateWindow(hwnd_);
  // Under Wine the drawing reaches the screen a little later, later still on a busy machine: wait
  // until the corners and the middle read back as drawn, so that no shot sees half a pattern.
  const POINT probes[] = {{0, 0}, {width - 1, 0}, {0, height - 1}, {width - 1, height - 1}, {width / 2, height / 2}};
  const bool shown = WaitUntil(
      [&] {
        HDC screen = GetDC(nullptr);
        bool all = true;
        for (const POINT& p : probes) {
          all = all && GetPixel(screen, area.left + p.x, area.top + p.y) == colourAt(area.left + p.x, area.top + p.y);
        }
        ReleaseDC(nullptr, screen);
        return all;
      },
      5s);
  if (!shown) ADD_FAILURE() << "the pattern did not reach the screen";
}

PatternWindow::~PatternWindow() {
  DestroyWindow(hwnd_);
  DeleteObject(pattern_);
}


int Picture::Mismatches(const std::function<COLORREF(int, int)>& expected) const {
  int wrong = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) wrong += At(x, y) != expected(x, y);
  }
  return wrong;
}

namespace {

// Lets GDI convert whatever `draw` puts into a top-down 32-bit bitmap of the size given.
Picture DrawnPicture(int width, int height, const std::function<void(HDC)>& draw) {
  Picture picture;
  if (width <= 0 || height <= 0) return picture;
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HDC memory = CreateCompatibleDC(nullptr);
  HGDIOBJ previous = SelectObject(memory, bitmap);
  draw(memory);
  GdiFlush();
  picture.width = width;
  picture.height = height;
  const auto* pixels = static_cast<const std::uint32_t*>(bits);
  for (size_t i = 0; i < static_cast<size_t>(width) * height; ++i) {
    picture.pixels.push_back(RGB(pixels[i] >> 16 & 0xFF, pixels[i] >> 8 & 0xFF, pixels[i] & 0xFF));
  }
  SelectObject(memory, previous);
  DeleteDC(memory);
  DeleteObject(bitmap);
  return picture;
}

}  // namespace

Picture ScreenPicture(const RECT& area) {
  return DrawnPicture(area.right - area.left, area.bottom - area.top, [&](HDC memory) {
    HDC screen = GetDC(nullptr);
    BitBlt(memory, 0, 0, area.right - area.left, area.bottom - area.top, screen, area.left, area.top,
           SRCCOPY);
    ReleaseDC(nullptr, screen);
  });
}

namespace {

// The clipboard opened for this test program, once its writer has closed it: a format is
// announced as soon as it is set, while the writer may still hold the clipboard open.
bool OpenClipboardWhenFree() {
  return WaitUntil([] { return OpenClipboard(nullptr) != FALSE; });
}

}  // namespace

Picture ClipboardPicture() {
  Picture picture;
  if (!OpenClipboardWhenFree()) return picture;
  if (HGLOBAL dib = GetClipboardData(CF_DIB)) {
    const auto* info = static_cast<const BITMAPINFO*>(GlobalLock(dib));
    const BITMAPINFOHEADER& header = info->bmiHeader;
    size_t colours = header.biClrUsed;
    if (colours == 0 && header.biBitCount <= 8) colours = size_t{1} << header.biBitCount;
    if (header.biCompression == BI_BITFIELDS) colours = 3;
    const auto* bits = reinterpret_cast<const std::uint8_t*>(info) + header.biSize + colours * 4;
    const int height = header.biHeight < 0 ? -header.biHeight : header.biHeight;
    picture = DrawnPicture(header.biWidth, height, [&](HDC memory) {
      SetDIBitsToDevice(memory, 0, 0, header.biWidth, height, 0, 0, 0, height, bits, info,
                        DIB_RGB_COLORS);
    });
    GlobalUnlock(dib);
  }
  CloseClipboard();
  return picture;
}

void ClearClipboard() {
  if (!OpenClipboardWhenFree()) return;
  EmptyClipboard();
  CloseClipboard();
}

std::vector<std::uint8_t> ClipboardBytes(UINT format) {
  std::vector<std::uint8_t> bytes;
  if (!OpenClipboard(nullptr)) return bytes;
  if (HGLOBAL data = GetClipboardData(format)) {
    if (const auto* locked = static_cast<const std::uint8_t*>(GlobalLock(data))) {
      bytes.assign(locked, locked + GlobalSize(data));
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return bytes;
}

HeldClipboard::HeldClipboard()
    : window_(CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr)) {
  // Opened for a window: a window-less open would be shared with every other one of this thread.
  held_ = window_ && OpenClipboard(window_);
}

HeldClipboard::~HeldClipboard() {
  LetGo();
  if (window_) DestroyWindow(window_);
}

void HeldClipboard::LetGo() {
  if (held_) CloseClipboard();
  held_ = false;
}

HWND PageControl(HWND main, int id) {
  struct Search {
    int id;
    HWND found;
  } search{id, nullptr};
  WaitUntil(
      [&] {
        EnumChildWindows(
            main,
            [](HWND hwnd, LPARAM context) -> BOOL {
              auto* s = reinterpret_cast<Search*>(context);
              if (GetDlgCtrlID(hwnd) != s->id) return TRUE;
              s->found = hwnd;
              return FALSE;
            },
            reinterpret_cast<LPARAM>(&search));
        return search.found != nullptr || !IsWindow(main);
      },
      5s);
  // A page's controls exist a moment before the program has set them up: its window thread
  // answers once it has.
  DWORD_PTR reply = 0;
  if (search.found) SendMessageTimeoutW(main, WM_NULL, 0, 0, SMTO_BLOCK, 5000, &reply);
  return search.found;
}

void ChooseListItem(HWND list, int index) {
  SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  SendMessageW(GetParent(list), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(list));
}

void ClickPageButton(HWND main, int id) {
  // BM_CLICK works through the button's own handling: an auto radio button ticks itself and
  // unticks its group, and the page hears BN_CLICKED.
  // A click that opens a dialog returns only when the dialog closes: the wait is cut short then.
  DWORD_PTR result = 0;
  SendMessageTimeoutW(PageControl(main, id), BM_CLICK, 0, 0, SMTO_NORMAL, 2000, &result);
}

namespace {

// Where tab `index` of the program's tab control stands on the screen. The control writes the
// rectangle into memory of its own process, lent to it here.
std::optional<RECT> TabOnScreen(HWND tabs, int index) {
  DWORD processId = 0;
  GetWindowThreadProcessId(tabs, &processId);
  HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
  if (!process) return std::nullopt;
  std::optional<RECT> result;
  if (void* lent = VirtualAllocEx(process, nullptr, sizeof(RECT), MEM_COMMIT, PAGE_READWRITE)) {
    DWORD_PTR found = 0;
    RECT rect{};
    if (SendMessageTimeoutW(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(lent),
                            SMTO_BLOCK, 5000, &found) &&
        found && ReadProcessMemory(process, lent, &rect, sizeof rect, nullptr)) {
      MapWindowPoints(tabs, nullptr, reinterpret_cast<POINT*>(&rect), 2);
      result = rect;
    }
    VirtualFreeEx(process, lent, 0, MEM_RELEASE);
  }
  CloseHandle(process);
  return result;
}

}  // namespace

bool OpenTabOf(HWND main, HWND control) {
  HWND tabs = PageControl(main, IDC_SETTINGS_TABS);
  if (!tabs) return false;
  if (IsWindowVisible(control)) return true;
  DWORD_PTR count = 0;
  SendMessageTimeoutW(tabs, TCM_GETITEMCOUNT, 0, 0, SMTO_BLOCK, 5000, &count);
  for (int tab = 0; tab < static_cast<int>(count); ++tab) {
    // Rows of tabs change places as tabs are chosen: each tab is found again before its click.
    const std::optional<RECT> rect = TabOnScreen(tabs, tab);
    if (!rect || !MoveMouse((rect->left + rect->right) / 2, (rect->top + rect->bottom) / 2)) continue;
    MouseButton(MOUSEEVENTF_LEFTDOWN);
    MouseButton(MOUSEEVENTF_LEFTUP);
    WaitUntil([&] { return SendMessageW(tabs, TCM_GETCURSEL, 0, 0) == tab; }, 2s);
    // The page shown: built first if it is shown for the first time.
    DWORD_PTR reply = 0;
    SendMessageTimeoutW(main, WM_NULL, 0, 0, SMTO_BLOCK, 5000, &reply);
    if (IsWindowVisible(control)) return true;
  }
  return false;
}

namespace {

// The scrolling box a page stands in, or null for a control outside the pages.
HWND ScrollBoxOf(HWND main, HWND control) {
  for (HWND parent = GetParent(control); parent && parent != main; parent = GetParent(parent)) {
    if (GetWindowLongW(parent, GWL_STYLE) & WS_VSCROLL) return parent;
  }
  return nullptr;
}

void ClickAt(POINT at) {
  EXPECT_TRUE(MoveMouse(at.x, at.y));
  MouseButton(MOUSEEVENTF_LEFTDOWN);
  MouseButton(MOUSEEVENTF_LEFTUP);
}

}  // namespace

bool ClickControl(HWND main, HWND control) {
  if (!PointAt(main, control)) return false;
  MouseButton(MOUSEEVENTF_LEFTDOWN);
  MouseButton(MOUSEEVENTF_LEFTUP);
  return true;
}

void TurnWheel(int notches) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = MOUSEEVENTF_WHEEL;
  input.mi.mouseData = static_cast<DWORD>(notches * WHEEL_DELTA);
  SendInput(1, &input, sizeof input);
  WaitUntil([] { return false; }, 300ms);
}

bool PointAt(HWND main, HWND control) {
  if (!control) return false;
  if (!IsWindowVisible(control) && !OpenTabOf(main, control)) return false;
  HWND box = ScrollBoxOf(main, control);
  for (int arrowClicks = 0; arrowClicks < 80; ++arrowClicks) {
    RECT rect;
    GetWindowRect(control, &rect);
    const POINT centre{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    RECT visible{};
    if (box) {
      GetClientRect(box, &visible);
      MapWindowPoints(box, nullptr, reinterpret_cast<POINT*>(&visible), 2);
    }
    if (!box || PtInRect(&visible, centre)) return MoveMouse(centre.x, centre.y);
    RECT frame;
    GetWindowRect(box, &frame);
    const int arrow = GetSystemMetrics(SM_CYVSCROLL);
    const int x = frame.right - GetSystemMetrics(SM_CXVSCROLL) / 2 - 1;
    ClickAt({x, centre.y > visible.bottom ? frame.bottom - arrow / 2 - 1 : frame.top + arrow / 2 + 1});
  }
  return false;
}

bool ReplaceText(HWND main, HWND field, const std::vector<WORD>& keys) {
  if (!ClickControl(main, field)) return false;
  std::vector<WORD> typing = {VK_END};
  typing.insert(typing.end(), WindowText(field).size(), VK_BACK);
  typing.insert(typing.end(), keys.begin(), keys.end());
  PressKeys(typing);
  return true;
}

}  // namespace e2e
