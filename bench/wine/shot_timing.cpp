// Under Wine: how long a shot takes from the hotkey message to its file in place, against a bare
// copy of the screen measured in the same run; how evenly a series at the shortest interval keeps
// time; and, with "--latency", how quickly the main window answers while a large PNG at the top
// deflate level is written. The screen shows a real screen image, so that the encoders see real
// content. Prints medians; asserts nothing.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "driver.h"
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

void StoreCommonSettings() {
  registry::DeleteSettings();
  registry::WriteNumber(L"TrayIconEnabled", 0);
  registry::WriteNumber(L"IncludeCursor", 0);
  registry::WriteNumber(L"CopyImageToClipboard", 0);
}

// Posts the full-screen hotkey's message as the system would, and times the file's arrival.
void HotkeyToFile(const wchar_t* format, DWORD listIndex, int runs, double bareCopy) {
  StoreCommonSettings();
  TempDirectory folder;
  registry::WriteNumber(L"WorkMode", 1);
  registry::WriteText(L"DirAutosave", folder.Path());
  registry::WriteNumber(L"GraphFormatAutosave", listIndex);
  Program program;
  if (!WaitUntilStarted(program)) {
    std::printf("%ls: the program did not start\n", format);
    return;
  }
  HWND main = program.MainWindow();
  const ATOM fullScreen = GlobalFindAtomW(L"TesselumHotkey1");
  std::vector<double> times;
  for (int run = 0; run < runs; ++run) {
    const size_t before = CompleteFiles(folder);
    const Clock::time_point start = Clock::now();
    PostMessageW(main, WM_HOTKEY, fullScreen, MAKELPARAM(0, VK_SNAPSHOT));
    while (CompleteFiles(folder) == before && Clock::now() - start < std::chrono::seconds(20)) Sleep(0);
    times.push_back(Milliseconds(Clock::now() - start));
    WaitUntil([] { return false; }, std::chrono::milliseconds(200));
  }
  std::printf("hotkey to file, %ls, %dx%d: median %.1f ms (%.2f x the bare copy), best %.1f ms over %d shots\n",
              format, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), Median(times),
              Median(times) / bareCopy, *std::min_element(times.begin(), times.end()), runs);
}

// A counted series at the shortest interval: when each file arrives, against the 100 ms beat.
void SeriesCadence(int shots) {
  StoreCommonSettings();
  TempDirectory folder;
  registry::WriteNumber(L"WorkMode", 2);
  registry::WriteText(L"DirSaveSerial", folder.Path());
  registry::WriteNumber(L"GraphFormatSerial", 1);  // JPEG
  registry::WriteNumber(L"ManualSerial", 0);
  registry::WriteNumber(L"IntervalOfTime", 1);
  registry::WriteNumber(L"QuantityOfScreenshots", static_cast<DWORD>(shots));
  Program program;
  if (!WaitUntilStarted(program)) {
    std::printf("series: the program did not start\n");
    return;
  }
  const ATOM fullScreen = GlobalFindAtomW(L"TesselumHotkey1");
  PostMessageW(program.MainWindow(), WM_HOTKEY, fullScreen, MAKELPARAM(0, VK_SNAPSHOT));
  std::vector<Clock::time_point> arrivals;
  const Clock::time_point start = Clock::now();
  while (arrivals.size() < static_cast<size_t>(shots) && Clock::now() - start < std::chrono::seconds(120)) {
    size_t count = CompleteFiles(folder);
    while (arrivals.size() < count) arrivals.push_back(Clock::now());
    Sleep(1);
  }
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

// While a full-screen PNG at slider 0 is written, how long the main window takes to answer a
// message sent from this process, round trip.
void UiLatency(int shots) {
  StoreCommonSettings();
  TempDirectory folder;
  registry::WriteNumber(L"WorkMode", 1);
  registry::WriteText(L"DirAutosave", folder.Path());
  registry::WriteNumber(L"GraphFormatAutosave", 2);
  registry::WriteNumber(L"QualityJPEG", 0);
  Program program;
  if (!WaitUntilStarted(program)) {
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
    PostMessageW(main, WM_HOTKEY, fullScreen, MAKELPARAM(0, VK_SNAPSHOT));
    // The first message waits behind the capture itself, which stays on the window's thread: it is
    // counted apart, and the answers after it are those given while the shot is written.
    bool first = true;
    while (CompleteFiles(folder) == before && Clock::now() - start < std::chrono::seconds(60)) {
      const Clock::time_point sent = Clock::now();
      DWORD_PTR result = 0;
      SendMessageTimeoutW(main, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &result);
      (first ? captures : answers).push_back(Milliseconds(Clock::now() - sent));
      first = false;
      Sleep(5);
    }
    saves.push_back(Milliseconds(Clock::now() - start));
    WaitUntil([] { return false; }, std::chrono::milliseconds(300));
  }
  if (answers.empty()) return;
  std::printf("latency during a PNG save at slider 0, %dx%d (save median %.0f ms, first answer behind the "
              "capture median %.0f ms): answers median %.1f ms, longest %.1f ms over %zu messages\n",
              GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), Median(saves), Median(captures),
              Median(answers), *std::max_element(answers.begin(), answers.end()), answers.size());
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) {
    std::printf("usage: shot_timing <screen image file> [--latency]\n");
    return 2;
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
  SeriesCadence(100);
  registry::DeleteSettings();
  return 0;
}
