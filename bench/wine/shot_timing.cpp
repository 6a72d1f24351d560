// Under Wine: how long a shot takes from the hotkey message to its file in place, against a bare
// copy of the screen measured in the same run; what the clipboard copy adds to a shot on the
// window's thread; how evenly a series at the shortest interval keeps time, and how many files it
// writes in its first ten seconds with the clipboard copy on and off; with "--latency", how quickly the main window answers while a large PNG at the top
// deflate level is written; and, with "--monitors" on a desktop of several monitors, a series of
// all monitors and the memory a running program holds between shots of all monitors and of the
// primary only. The screen shows a real screen image, so that the encoders see real
// content. Prints medians; asserts nothing.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "driver.h"
#include "resource.h"
#include "timing.h"

namespace {

using namespace timing;
using namespace e2e;

// The files in place: a file being written still has its temporary name.
size_t CompleteFiles(const TempDirectory& folder) {
  size_t count = 0;
  for (const std::wstring& name : folder.Files()) count += name.ends_with(L".tmp") ? 0 : 1;
  return count;
}

// Wakes when a name in the folder changes, so that waiting for a file costs the machine nothing:
// polling the folder in a loop would take a core from the program being timed.
class FolderWatch {
 public:
  explicit FolderWatch(const TempDirectory& folder)
      : folder_(folder),
        change_(FindFirstChangeNotificationW(folder.Path().c_str(), FALSE, FILE_NOTIFY_CHANGE_FILE_NAME)) {}
  ~FolderWatch() {
    if (change_ != INVALID_HANDLE_VALUE) FindCloseChangeNotification(change_);
  }
  FolderWatch(const FolderWatch&) = delete;
  FolderWatch& operator=(const FolderWatch&) = delete;

  // The count of files in place once it exceeds `count`, or the last count when `limit` ran out.
  size_t WaitForMoreThan(size_t count, std::chrono::milliseconds limit) {
    const Clock::time_point end = Clock::now() + limit;
    for (;;) {
      const size_t now = CompleteFiles(folder_);
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
      if (now > count || left <= 0) return now;
      // Without a watch, a short nap between looks.
      if (change_ == INVALID_HANDLE_VALUE) {
        Sleep(1);
        continue;
      }
      WaitForSingleObject(change_, static_cast<DWORD>(left));
      FindNextChangeNotification(change_);
    }
  }

 private:
  const TempDirectory& folder_;
  HANDLE change_;
};

// Shortly after its start the program builds its window's contents, a part at a time, while it
// has nothing else to do. A shot taken meanwhile waits for a part, up to 100 ms at 4K: shots are
// timed once that is over, as when the user presses a key.
bool WaitUntilSettled(Program& program) {
  if (!WaitUntilStarted(program)) return false;
  WaitUntil([] { return false; }, std::chrono::seconds(3));
  return true;
}

// What every full-screen shot covers: 0 the primary monitor, 2 all monitors.
DWORD fullScreenArea = 0;

void StoreCommonSettings() {
  registry::DeleteSettings();
  registry::WriteNumber(L"FullScreenArea", fullScreenArea);
  registry::WriteNumber(L"TrayIconEnabled", 0);
  registry::WriteNumber(L"IncludeCursor", 0);
  registry::WriteNumber(L"CopyImageToClipboard", 0);
}

// Work mode 1 writing into `folder` in the format of list index `format` (0 BMP, 1 JPEG, 2 PNG).
void StoreAutosaveSettings(const TempDirectory& folder, DWORD format) {
  StoreCommonSettings();
  registry::WriteNumber(L"WorkMode", 1);
  registry::WriteText(L"DirAutosave", folder.Path());
  registry::WriteNumber(L"GraphFormatAutosave", format);
}

// Posts the full-screen hotkey's message as the system would, and times the file's arrival.
void HotkeyToFile(const wchar_t* format, DWORD listIndex, int runs, double bareCopy) {
  TempDirectory folder;
  StoreAutosaveSettings(folder, listIndex);
  Program program;
  if (!WaitUntilSettled(program)) {
    std::printf("%ls: the program did not start\n", format);
    return;
  }
  HWND main = program.MainWindow();
  const ATOM fullScreen = GlobalFindAtomW(L"TesselumHotkey1");
  std::vector<double> times;
  FolderWatch watch(folder);
  for (int run = 0; run < runs; ++run) {
    const size_t before = CompleteFiles(folder);
    const Clock::time_point start = Clock::now();
    PostMessageW(main, WM_HOTKEY, fullScreen, MAKELPARAM(0, VK_SNAPSHOT));
    watch.WaitForMoreThan(before, std::chrono::seconds(20));
    times.push_back(Milliseconds(Clock::now() - start));
    WaitUntil([] { return false; }, std::chrono::milliseconds(200));
  }
  std::printf("hotkey to file, %ls, %dx%d: median %.1f ms (%.2f x the bare copy), best %.1f ms over %d shots\n",
              format, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), Median(times),
              Median(times) / bareCopy, *std::min_element(times.begin(), times.end()), runs);
}

// The window thread's part of a shot in work mode 1, BMP: the hotkey's message sent, not posted,
// returns once the shot is captured and routed to the writer. With the clipboard copy on and off in
// turn, shot by shot, so that both see the same machine; the difference is the clipboard step.
void ClipboardStep(int shots) {
  TempDirectory folder;
  StoreAutosaveSettings(folder, 0);
  registry::WriteNumber(L"ConfirmationOnClose", 0);
  const ATOM fullScreen = GlobalFindAtomW(L"TesselumHotkey1");
  std::vector<double> times[2];
  for (int shot = 0; shot < shots; ++shot) {
    for (int copy = 0; copy < 2; ++copy) {
      registry::WriteNumber(L"CopyImageToClipboard", static_cast<DWORD>(copy));
      Program program;
      if (!WaitUntilSettled(program)) {
        std::printf("clipboard step: the program did not start\n");
        return;
      }
      HWND main = program.MainWindow();
      // A first shot warms the program up; the second is timed.
      for (int run = 0; run < 2; ++run) {
        const size_t before = CompleteFiles(folder);
        DWORD_PTR result = 0;
        const Clock::time_point start = Clock::now();
        SendMessageTimeoutW(main, WM_HOTKEY, fullScreen, MAKELPARAM(0, VK_SNAPSHOT), SMTO_NORMAL, 20000, &result);
        if (run == 1) times[copy].push_back(Milliseconds(Clock::now() - start));
        WaitUntil([&] { return CompleteFiles(folder) > before; }, std::chrono::seconds(20));
      }
      PostMessageW(main, WM_COMMAND, IDM_TRAY_QUIT, 0);
      program.WaitForExit();
    }
  }
  std::printf("shot on the window's thread, BMP, %dx%d: copy off median %.1f ms, copy on median %.1f ms: "
              "clipboard step %.1f ms over %d shots each\n",
              GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), Median(times[0]), Median(times[1]),
              Median(times[1]) - Median(times[0]), shots);
}

// A series at the shortest interval, JPEG; when each file arrives.
std::vector<Clock::time_point> SeriesArrivals(int shots, bool copy, Clock::time_point& start) {
  StoreCommonSettings();
  TempDirectory folder;
  registry::WriteNumber(L"CopyImageToClipboard", copy ? 1 : 0);
  registry::WriteNumber(L"WorkMode", 2);
  registry::WriteText(L"DirSaveSerial", folder.Path());
  registry::WriteNumber(L"GraphFormatSerial", 1);  // JPEG
  registry::WriteNumber(L"ManualSerial", 0);
  registry::WriteNumber(L"IntervalOfTime", 1);
  registry::WriteNumber(L"QuantityOfScreenshots", static_cast<DWORD>(shots));
  Program program;
  std::vector<Clock::time_point> arrivals;
  if (!WaitUntilSettled(program)) return arrivals;
  const ATOM fullScreen = GlobalFindAtomW(L"TesselumHotkey1");
  FolderWatch watch(folder);
  start = Clock::now();
  PostMessageW(program.MainWindow(), WM_HOTKEY, fullScreen, MAKELPARAM(0, VK_SNAPSHOT));
  while (arrivals.size() < static_cast<size_t>(shots) && Clock::now() - start < std::chrono::seconds(120)) {
    const size_t count = watch.WaitForMoreThan(arrivals.size(), std::chrono::seconds(5));
    while (arrivals.size() < count) arrivals.push_back(Clock::now());
  }
  return arrivals;
}

// A series at interval 1 with the clipboard copy off and on, in turn: the files in place within
// the first ten seconds after the hotkey, where a hundred are due.
void SeriesFirstTenSeconds(int rounds) {
  std::vector<double> files[2];
  for (int round = 0; round < rounds; ++round) {
    for (int copy = 0; copy < 2; ++copy) {
      Clock::time_point start;
      double count = 0;
      for (Clock::time_point arrival : SeriesArrivals(100, copy == 1, start)) {
        count += arrival - start <= std::chrono::seconds(10) ? 1 : 0;
      }
      files[copy].push_back(count);
    }
  }
  auto list = [](const std::vector<double>& values) {
    std::string text;
    for (double value : values) {
      if (!text.empty()) text += ' ';
      text += std::to_string(static_cast<int>(value));
    }
    return text;
  };
  std::printf("series at interval 1, JPEG, files in the first 10 s over %d rounds: copy off median %.0f (%s), "
              "copy on median %.0f (%s)\n",
              rounds, Median(files[0]), list(files[0]).c_str(), Median(files[1]), list(files[1]).c_str());
}

// A counted series at the shortest interval: when each file arrives, against the 100 ms beat.
void SeriesCadence(int shots) {
  Clock::time_point start;
  std::vector<Clock::time_point> arrivals = SeriesArrivals(shots, false, start);
  if (arrivals.size() < 2) {
    std::printf("series: only %zu files\n", arrivals.size());
    return;
  }
  std::vector<double> gaps;
  for (size_t i = 1; i < arrivals.size(); ++i) gaps.push_back(Milliseconds(arrivals[i] - arrivals[i - 1]));
  const double span = Milliseconds(arrivals.back() - arrivals.front());
  const double beat = 100.0 * static_cast<double>(arrivals.size() - 1);
  std::printf("series of %zu at interval 1, JPEG: median gap %.1f ms, longest %.1f ms, drift %+.0f ms over %.0f ms\n",
              arrivals.size(), Median(gaps), *std::max_element(gaps.begin(), gaps.end()), span - beat, beat);
}

// A running program after two full-screen shots in work mode 1 (JPEG): the memory it holds until the
// next, with the shots covering the primary monitor and all monitors in turn.
void MemoryBetweenShots() {
  for (DWORD area : {0u, 2u}) {
    fullScreenArea = area;
    TempDirectory folder;
    StoreAutosaveSettings(folder, 1);
    Program program;
    if (!WaitUntilSettled(program)) return;
    const ATOM fullScreen = GlobalFindAtomW(L"TesselumHotkey1");
    FolderWatch watch(folder);
    for (size_t shot = 0; shot < 2; ++shot) {
      PostMessageW(program.MainWindow(), WM_HOTKEY, fullScreen, MAKELPARAM(0, VK_SNAPSHOT));
      watch.WaitForMoreThan(shot, std::chrono::seconds(20));
    }
    WaitUntil([] { return false; }, std::chrono::seconds(1));
    std::printf("memory held between shots of %s: %.1f MB\n", area == 0 ? "the primary monitor" : "all monitors",
                CommittedMegabytes(program));
  }
  fullScreenArea = 0;
}

// While a full-screen PNG at slider 0 is written, how long the main window takes to answer a
// message sent from this process, round trip.
void UiLatency(int shots) {
  TempDirectory folder;
  StoreAutosaveSettings(folder, 2);
  registry::WriteNumber(L"QualityJPEG", 0);
  Program program;
  if (!WaitUntilSettled(program)) {
    std::printf("latency: the program did not start\n");
    return;
  }
  HWND main = program.MainWindow();
  const ATOM fullScreen = GlobalFindAtomW(L"TesselumHotkey1");
  std::vector<double> captures;
  std::vector<double> answers;
  std::vector<double> saves;
  for (int shot = 0; shot < shots; ++shot) {
    const size_t before = CompleteFiles(folder);
    const Clock::time_point start = Clock::now();
    // The hotkey's handler captures the screen, which stays on the window's thread, and hands the
    // shot to the writer: sent rather than posted, it returns when the capture is over. A posted
    // hotkey would let the first message sent after it overtake it, and the next one wait behind
    // the capture. The answers after it are those given while the shot is written.
    DWORD_PTR result = 0;
    SendMessageTimeoutW(main, WM_HOTKEY, fullScreen, MAKELPARAM(0, VK_SNAPSHOT), SMTO_NORMAL, 10000, &result);
    captures.push_back(Milliseconds(Clock::now() - start));
    while (CompleteFiles(folder) == before && Clock::now() - start < std::chrono::seconds(60)) {
      const Clock::time_point sent = Clock::now();
      SendMessageTimeoutW(main, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &result);
      answers.push_back(Milliseconds(Clock::now() - sent));
      Sleep(5);
    }
    saves.push_back(Milliseconds(Clock::now() - start));
    WaitUntil([] { return false; }, std::chrono::milliseconds(300));
  }
  if (answers.empty()) return;
  std::printf("latency during a PNG save at slider 0, %dx%d (save median %.0f ms, the hotkey's "
              "capture median %.0f ms): answers median %.1f ms, longest %.1f ms over %zu messages\n",
              GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), Median(saves), Median(captures),
              Median(answers), *std::max_element(answers.begin(), answers.end()), answers.size());
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) {
    std::printf("usage: shot_timing <screen image file> [--latency | --monitors]\n");
    return 2;
  }
  if (argc > 2 && std::wstring(argv[2]) == L"--monitors") {
    // The real image on the primary, a busy pattern over every monitor beneath it.
    const RECT desktop{GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                       GetSystemMetrics(SM_XVIRTUALSCREEN) + GetSystemMetrics(SM_CXVIRTUALSCREEN),
                       GetSystemMetrics(SM_YVIRTUALSCREEN) + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
    PatternWindow pattern(desktop);
    std::optional<Picture> screen = ReadPicture(argv[1]);
    std::optional<PatternWindow> image;
    if (screen) image.emplace(*screen);
    fullScreenArea = 2;
    std::printf("all monitors, %ldx%ld at %ld,%ld:\n", desktop.right - desktop.left, desktop.bottom - desktop.top,
                desktop.left, desktop.top);
    SeriesCadence(100);
    SeriesFirstTenSeconds(3);
    MemoryBetweenShots();
    registry::DeleteSettings();
    return 0;
  }
  if (argc > 2 && std::wstring(argv[2]) == L"--latency") {
    PatternWindow pattern;  // a busy picture over the whole screen: a slow deflate
    UiLatency(3);
    registry::DeleteSettings();
    return 0;
  }
  std::optional<Picture> screen = ReadPicture(argv[1]);
  if (!screen) {
    std::printf("cannot read %ls\n", argv[1]);
    return 1;
  }
  PatternWindow window(*screen);
  const double bareCopy = BareScreenCopy(15);
  HotkeyToFile(L"PNG", 2, 15, bareCopy);
  HotkeyToFile(L"JPEG 85", 1, 15, bareCopy);
  ClipboardStep(9);
  SeriesCadence(100);
  SeriesFirstTenSeconds(5);
  registry::DeleteSettings();
  return 0;
}
