// Under Wine: how long a shot takes from the hotkey message to its file in place, and how evenly a
// series at the shortest interval keeps time. The screen shows a real screen image, so that the
// encoders see real content. Prints medians; asserts nothing.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "driver.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace e2e;

// The files in place: a file being written still has its temporary name.
size_t CompleteFiles(const TempDirectory& folder) {
  size_t count = 0;
  for (const std::wstring& name : folder.Files()) count += name.ends_with(L".tmp") ? 0 : 1;
  return count;
}

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

void StoreCommonSettings() {
  registry::DeleteSettings();
  registry::WriteNumber(L"TrayIconEnabled", 0);
  registry::WriteNumber(L"IncludeCursor", 0);
  registry::WriteNumber(L"CopyImageToClipboard", 0);
}

// Posts the full-screen hotkey's message as the system would, and times the file's arrival.
void HotkeyToFile(const wchar_t* format, DWORD listIndex, int runs) {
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
  std::printf("hotkey to file, %ls, %dx%d: median %.1f ms, best %.1f ms over %d shots\n", format,
              GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), Median(times),
              *std::min_element(times.begin(), times.end()), runs);
}

// A counted series at the shortest interval: when each file arrives, against the 100 ms beat.
void SeriesCadence(int shots) {
  StoreCommonSettings();
  TempDirectory folder;
  registry::WriteNumber(L"WorkMode", 2);
  registry::WriteText(L"DirSaveSerial", folder.Path());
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
  std::printf("series of %zu at interval 1: median gap %.1f ms, longest %.1f ms, drift %+.0f ms over %.0f ms\n",
              arrivals.size(), Median(gaps), *std::max_element(gaps.begin(), gaps.end()), span - beat, beat);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) {
    std::printf("usage: shot_timing <screen image file>\n");
    return 2;
  }
  std::optional<Picture> screen = ReadPicture(argv[1]);
  if (!screen) {
    std::printf("cannot read %ls\n", argv[1]);
    return 1;
  }
  PatternWindow window(*screen);
  HotkeyToFile(L"PNG", 2, 15);
  HotkeyToFile(L"JPEG 85", 1, 15);
  SeriesCadence(100);
  registry::DeleteSettings();
  return 0;
}
