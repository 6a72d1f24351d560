// Under Wine: the waits a user meets in the dialogs, each against a bare copy of the screen as the
// reference: Enter on the area overlay until the preview page is drawn, No to the question about
// an existing file until the save dialog answers again, and Quit's Yes until the process has
// ended. Prints medians; asserts nothing.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "driver.h"
#include "resource.h"
#include "timing.h"

namespace {

using namespace timing;
using namespace e2e;

// Waits for `done`, polling as fast as the machine allows; the time taken, or a negative number
// when it never came.
double TimeUntil(const std::function<bool()>& done) {
  const Clock::time_point start = Clock::now();
  while (!done()) {
    if (Clock::now() - start > std::chrono::seconds(20)) return -1;
    Sleep(0);
  }
  return Milliseconds(Clock::now() - start);
}

void Report(const char* what, const std::vector<double>& times) {
  if (times.empty()) {
    std::printf("%s: never\n", what);
    return;
  }
  std::printf("%s: median %.0f ms, best %.0f ms over %zu runs\n", what, Median(times),
              *std::min_element(times.begin(), times.end()), times.size());
}

void StoreManualMode() {
  registry::DeleteSettings();
  registry::WriteNumber(L"WorkMode", 0);
  registry::WriteNumber(L"TrayIconEnabled", 0);
  registry::WriteNumber(L"IncludeCursor", 0);
  registry::WriteNumber(L"CopyImageToClipboard", 0);
}

void OverlayEnterToPreview(int runs) {
  StoreManualMode();
  Program program;
  if (!WaitUntilStarted(program) || !WaitUntilHotkeyHeld(MOD_CONTROL, VK_SNAPSHOT)) return;
  HWND main = program.MainWindow();
  std::vector<double> times;
  for (int run = 0; run < runs; ++run) {
    PressCombination({VK_CONTROL}, VK_SNAPSHOT);
    HWND overlay = nullptr;
    WaitUntil([&] {
      for (HWND hwnd : program.Windows(TESSELLUM_OVERLAY_WINDOW_CLASS)) {
        if (IsWindowVisible(hwnd) && GetForegroundWindow() == hwnd) overlay = hwnd;
      }
      return overlay != nullptr;
    });
    if (!overlay) {
      std::printf("overlay: not shown in front on run %d\n", run + 1);
      break;
    }
    DragMouse({200, 200}, {400, 300});
    WaitUntil([] { return false; }, std::chrono::milliseconds(200));
    PressKeys({VK_RETURN});
    HWND preview = GetDlgItem(main, IDC_PREVIEW_PICTURE);
    const double time = TimeUntil([&] {
      if (!IsWindowVisible(main) || !IsWindowVisible(preview) || IsWindowVisible(overlay)) return false;
      // Drawn: the window answers, so its paint has had its turn.
      DWORD_PTR answer;
      return SendMessageTimeoutW(main, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &answer) != 0;
    });
    if (time < 0) break;
    times.push_back(time);
    PressKeys({VK_ESCAPE});  // hides the window for the next run
    if (!WaitUntil([&] { return !IsWindowVisible(main); })) std::printf("overlay: Esc left the window shown\n");
    WaitUntil([] { return false; }, std::chrono::milliseconds(300));
  }
  Report("overlay Enter to the preview page drawn", times);
}

// After No, the program asks for another name: the save dialog opens again.
void NoToRewriteBackInDialog(int runs) {
  StoreManualMode();
  TempDirectory folder;
  registry::WriteNumber(L"LastSaveFormat", 1);  // BMP
  const std::wstring taken = folder.Path() + L"\\taken.bmp";
  WriteFileBytes(taken, {'x'});
  Program program(L"/screenshot_full");
  HWND main = program.MainWindow();
  if (!main || !WaitUntil([&] { return IsWindowVisible(main) != FALSE; })) return;
  ClickButton(main, IDC_PREVIEW_SAVE_BUTTON);
  HWND dialog = program.WaitForFileDialog();
  if (!dialog) std::printf("rewrite: no save dialog\n");
  std::vector<double> times;
  for (int run = 0; run < runs && dialog; ++run) {
    ChooseFile(dialog, taken);
    HWND question = program.WaitForMessageBox();
    if (!question) {
      std::printf("rewrite: no question on run %d\n", run + 1);
      break;
    }
    Answer(question, IDNO);
    HWND again = nullptr;
    const double time = TimeUntil([&] {
      for (HWND hwnd : program.Windows(L"#32770")) {
        if (hwnd != question && IsWindowVisible(hwnd) && GetDlgItem(hwnd, 1148)) again = hwnd;
      }
      DWORD_PTR answer;
      return again && SendMessageTimeoutW(again, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &answer) != 0;
    });
    if (time < 0) break;
    times.push_back(time);
    dialog = again;
  }
  PressKeys({VK_ESCAPE});
  Report("No to \"exists. Rewrite?\" until the save dialog is back", times);
}

void QuitYesToEnd(int runs) {
  std::vector<double> times;
  for (int run = 0; run < runs; ++run) {
    StoreManualMode();
    Program program(L"/open_settings");
    HWND main = ShownMainWindow(program);
    if (!main) break;
    ClickButton(main, IDC_QUIT_BUTTON);
    HWND question = program.WaitForMessageBox();
    if (!question) break;
    Answer(question, IDYES);
    const double time = TimeUntil([&] { return !program.Running(); });
    if (time < 0) break;
    times.push_back(time);
  }
  Report("Quit's Yes until the process has ended", times);
}

// Wine's floor for a process (bench/wine/floor.cpp), started as the program is, from its launch
// until it has ended; `arguments` as the floor takes them.
double FloorProcess(const std::wstring& arguments) {
  std::wstring commandLine = L"\"" + PathBesideThisProgram(L"wine_floor.exe") + L"\" " + arguments;
  STARTUPINFOW startup{sizeof startup};
  PROCESS_INFORMATION process{};
  const Clock::time_point start = Clock::now();
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
    return -1;
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  const double time = Milliseconds(Clock::now() - start);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return time;
}

// The time from `start` until the program's start-up is over: until it first waits for input in
// its message loop, the system's own measure of a started program; negative when that never came,
// or came before the start-up was over (the main window not made, or the hotkeys not yet held then).
// The wait asks nothing of the starting program. A poll of its window would take the window
// system's time from the start it measures: some 5 ms under Wine, by stamps in the program. Trying
// the hotkey while the program starts could take the key from the program's own registration.
double TimeUntilStartedUp(const Program& program, Clock::time_point start) {
  HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | SYNCHRONIZE, FALSE, program.Id());
  if (!process) return -1;
  const DWORD waited = WaitForInputIdle(process, 20000);
  const double time = Milliseconds(Clock::now() - start);
  CloseHandle(process);
  if (waited != 0 || !program.MainWindow(std::chrono::milliseconds(0))) return -1;
  return WaitUntilHotkeyHeld(MOD_CONTROL | MOD_SHIFT, VK_SNAPSHOT, std::chrono::milliseconds(0)) ? time : -1;
}

// The median of the runs' own ratios: a run's start and its floors share the machine's moment, so
// the ratio moves less from one benchmark to the next than a ratio of medians does.
double MedianRatio(const std::vector<double>& times, const std::vector<double>& references) {
  std::vector<double> ratios;
  for (size_t run = 0; run < times.size(); ++run) ratios.push_back(times[run] / references[run]);
  return Median(ratios);
}

// A plain start, from the launch until the hotkeys are registered, paired run by run with Wine's
// floor started the same way.
void PlainStart(int runs) {
  std::vector<double> floors, windowFloors, times;
  for (int run = 0; run < runs; ++run) {
    StoreManualMode();
    const double floor = FloorProcess(L"");
    const double windowFloor = FloorProcess(L"window");
    if (floor < 0 || windowFloor < 0) break;
    const Clock::time_point start = Clock::now();
    Program program;
    const double time = TimeUntilStartedUp(program, start);
    if (time < 0) break;
    times.push_back(time);
    floors.push_back(floor);
    windowFloors.push_back(windowFloor);
  }
  Report("Wine's floor for a process, started alike", floors);
  Report("that floor with one hidden top-level window", windowFloors);
  Report("a plain start until the hotkeys are registered", times);
  if (!times.empty()) {
    std::printf("a plain start against the floor: %.2fx, against the floor with a window: %.2fx (medians of "
                "the runs' ratios)\n",
                MedianRatio(times, floors), MedianRatio(times, windowFloors));
  }
}

// The first opening of the settings by a double-click on the tray icon, until the page is drawn:
// at once after the start (as soon as the hotkeys are registered), when the window's contents are
// still to be built, and a few seconds later, when the program has built them while idle.
void FirstSettingsOpening(int runs, std::chrono::milliseconds afterStart) {
  std::vector<double> times;
  for (int run = 0; run < runs; ++run) {
    StoreManualMode();
    registry::WriteNumber(L"TrayIconEnabled", 1);
    Program program;
    if (afterStart.count() == 0 ? TimeUntilStartedUp(program, Clock::now()) < 0 : !WaitUntilStarted(program)) break;
    WaitUntil([] { return false; }, afterStart);
    HWND main = program.MainWindow();
    PostTrayEvent(main, WM_LBUTTONDBLCLK);
    const double time = TimeUntil([&] {
      DWORD_PTR answer;
      return IsWindowVisible(main) && SendMessageTimeoutW(main, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &answer) != 0;
    });
    if (time < 0) break;
    times.push_back(time);
  }
  Report(afterStart.count() == 0 ? "the first opening of the settings at once after the start, until drawn"
                                 : "the first opening of the settings 3 s after the start, until drawn",
         times);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  std::optional<Picture> screen;
  if (argc >= 2) screen = ReadPicture(argv[1]);
  std::optional<PatternWindow> window;
  if (screen) window.emplace(*screen);
  const std::wstring only = argc >= 3 ? argv[2] : L"";
  if (only == L"hold") {
    // Shows the image until the process is ended, for timings taken from outside.
    for (;;) WaitUntil([] { return false; }, std::chrono::seconds(1));
  }
  if (only.empty()) BareScreenCopy(15);
  if (only.empty() || only == L"overlay") OverlayEnterToPreview(5);
  if (only.empty() || only == L"rewrite") NoToRewriteBackInDialog(5);
  if (only.empty() || only == L"quit") QuitYesToEnd(5);
  if (only.empty() || only == L"start") PlainStart(21);
  if (only.empty() || only == L"settings") {
    FirstSettingsOpening(7, std::chrono::milliseconds(0));
    FirstSettingsOpening(7, std::chrono::seconds(3));
  }
  registry::DeleteSettings();
  return 0;
}
