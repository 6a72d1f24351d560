// What a shot does in the clipboard mode and in the continuous series.
#include <gtest/gtest.h>

#include "driver.h"
#include "resource.h"

namespace e2e {
namespace {

using WorkModesTest = CleanSettingsTest;

void Settle(std::chrono::milliseconds time) {
  WaitUntil([] { return false; }, time);
}

// The number of files in `folder` once a stopped series has no more of them in hand: the series
// stops when the program reads the hotkey, then its priority goes back to normal, and the writer
// finishes the shots it holds. On a busy machine each of these takes its time.
size_t FilesOnceStopped(const Program& program, const TempDirectory& folder) {
  EXPECT_TRUE(WaitUntil([&] { return PriorityClassOf(program) == NORMAL_PRIORITY_CLASS; }))
      << "the series did not stop";
  size_t count = folder.Files().size();
  auto since = std::chrono::steady_clock::now();
  WaitUntil([&] {
    const size_t now = folder.Files().size();
    if (now != count) {
      count = now;
      since = std::chrono::steady_clock::now();
    }
    return std::chrono::steady_clock::now() - since > 1s;
  });
  return count;
}

TEST_F(WorkModesTest, ClipboardModePutsTheScreenOnTheClipboardAndWritesNoFile) {
  TempDirectory folder;
  registry::WriteNumber(L"WorkMode", 3);
  registry::WriteNumber(L"CopyImageToClipboard", 0);  // work mode 3 copies all the same
  // Under Wine the tray icon comes with a window of its own on the screen: none here, so that the
  // screen is the pattern alone.
  registry::WriteNumber(L"TrayIconEnabled", 0);
  registry::WriteText(L"DirAutosave", folder.Path());
  registry::WriteText(L"DirSaveSerial", folder.Path());
  PatternWindow screen;
  ClearClipboard();
  Program program;
  ASSERT_TRUE(WaitUntilStarted(program));

  PressCombination({}, VK_SNAPSHOT);
  ASSERT_TRUE(WaitUntil([] { return IsClipboardFormatAvailable(CF_DIB) != FALSE; }));
  Picture copied = ClipboardPicture();
  ASSERT_EQ(copied.width, GetSystemMetrics(SM_CXSCREEN));
  ASSERT_EQ(copied.height, GetSystemMetrics(SM_CYSCREEN));
  EXPECT_EQ(copied.Mismatches(&PatternWindow::ColourAt), 0);

  Settle(500ms);
  EXPECT_TRUE(folder.Files().empty());
  EXPECT_TRUE(program.Running());
}

TEST_F(WorkModesTest, ARunForOneShotInClipboardModeEndsAfterTheCopy) {
  registry::WriteNumber(L"WorkMode", 3);
  PatternWindow screen;
  ClearClipboard();
  Program program(L"/screenshot_full");
  EXPECT_EQ(program.WaitForExit(), std::optional<DWORD>(0));
  EXPECT_EQ(registry::ReadNumber(L"WorkMode"), std::optional<DWORD>(3));
  // The shot outlives the program on the clipboard.
  EXPECT_EQ(ClipboardPicture().width, GetSystemMetrics(SM_CXSCREEN));
}

TEST_F(WorkModesTest, AClipboardHeldByAnotherProgramDelaysOnlyTheCopy) {
  TempDirectory folder;
  registry::WriteNumber(L"WorkMode", 1);
  registry::WriteNumber(L"CopyImageToClipboard", 1);
  registry::WriteText(L"DirAutosave", folder.Path());
  registry::WriteNumber(L"GraphFormatAutosave", 0);
  registry::WriteNumber(L"FNameFormatAutosave", 2);
  registry::WriteText(L"NameAutosave", L"Shot-");
  registry::WriteNumber(L"NumberAutosave", 0);
  ClearClipboard();
  Program program;
  ASSERT_TRUE(WaitUntilStarted(program));

  // This test program holds the clipboard open, as a clipboard manager might for a while.
  HeldClipboard held;
  ASSERT_TRUE(held.Held());
  PressCombination({}, VK_SNAPSHOT);
  // The file does not wait for the clipboard.
  ASSERT_TRUE(WaitUntil([&] { return folder.Files() == std::vector<std::wstring>{L"Shot-0.bmp"}; }));
  std::optional<Picture> file;
  ASSERT_TRUE(WaitUntil([&] { return (file = ReadBmp(ReadFileBytes(folder.Path() + L"\\Shot-0.bmp"))).has_value(); }));
  held.LetGo();

  // Once it is free, the clipboard gets the shot without another one.
  ASSERT_TRUE(WaitUntil([] { return IsClipboardFormatAvailable(CF_DIB) != FALSE; }));
  Picture pasted = ClipboardPicture();
  EXPECT_EQ(pasted.width, file->width);
  EXPECT_TRUE(pasted.pixels == file->pixels);
  EXPECT_EQ(folder.Files().size(), 1u);
  EXPECT_TRUE(program.Running());
}

// Work mode 2 with the series writing bitmaps into `folder`.
void StoreSeriesSettings(const TempDirectory& folder, bool manual, int interval, int quantity) {
  registry::WriteNumber(L"WorkMode", 2);
  registry::WriteNumber(L"CopyImageToClipboard", 0);
  registry::WriteText(L"DirSaveSerial", folder.Path());
  registry::WriteNumber(L"GraphFormatSerial", 0);
  registry::WriteNumber(L"ManualSerial", manual ? 1 : 0);
  registry::WriteNumber(L"IntervalOfTime", static_cast<DWORD>(interval));
  registry::WriteNumber(L"QuantityOfScreenshots", static_cast<DWORD>(quantity));
}

TEST_F(WorkModesTest, AnAutomaticSeriesWritesItsCountOfFilesAndStops) {
  TempDirectory folder;
  StoreSeriesSettings(folder, false, 1, 3);
  Program program;
  ASSERT_TRUE(WaitUntilStarted(program));

  PressCombination({}, VK_SNAPSHOT);
  EXPECT_TRUE(WaitUntil([&] { return folder.Files().size() >= 3; }));
  Settle(1500ms);  // fifteen periods of the series
  EXPECT_EQ(folder.Files().size(), 3u);
  for (const std::wstring& file : folder.Files()) {
    EXPECT_GT(ReadFileBytes(folder.Path() + L"\\" + file).size(), 54u) << file;
  }
  EXPECT_TRUE(program.Running());
}

TEST_F(WorkModesTest, ARunForOneShotInSeriesModeEndsAfterTheLastShotOfTheSeries) {
  TempDirectory folder;
  StoreSeriesSettings(folder, false, 1, 2);
  Program program(L"/screenshot_full");
  ASSERT_EQ(program.WaitForExit(), std::optional<DWORD>(0));
  EXPECT_EQ(folder.Files().size(), 2u);
  // The counter the run leaves behind has counted the last shot too.
  EXPECT_EQ(registry::ReadNumber(L"NumberSerial"), std::optional<DWORD>(2));
}

TEST_F(WorkModesTest, PrintScreenAgainStopsAManualSeries) {
  TempDirectory folder;
  StoreSeriesSettings(folder, true, 2, 3);
  Program program;
  ASSERT_TRUE(WaitUntilStarted(program));

  PressCombination({}, VK_SNAPSHOT);
  // A manual series goes past its quantity.
  ASSERT_TRUE(WaitUntil([&] { return folder.Files().size() >= 5; }));
  PressCombination({}, VK_SNAPSHOT);
  const size_t stoppedAt = FilesOnceStopped(program, folder);
  Settle(1500ms);
  EXPECT_EQ(folder.Files().size(), stoppedAt);
  EXPECT_TRUE(program.Running());
}

}  // namespace
}  // namespace e2e

namespace e2e {
namespace {

// Priority management is off by default: single shots leave the priority alone, while a series
// runs at the chosen class (High) and comes back to Normal when it stops.
TEST_F(WorkModesTest, ASeriesRunsAtTheChosenPriorityAndStopsAtNormal) {
  TempDirectory folder;
  registry::WriteNumber(L"WorkMode", 2);
  registry::WriteNumber(L"ManualSerial", 1);
  registry::WriteNumber(L"IntervalOfTime", 5);
  registry::WriteText(L"DirSaveSerial", folder.Path());
  Program program;
  ASSERT_TRUE(WaitUntilStarted(program));
  EXPECT_EQ(PriorityClassOf(program), static_cast<DWORD>(NORMAL_PRIORITY_CLASS));

  PressCombination({}, VK_SNAPSHOT);
  EXPECT_TRUE(WaitUntil([&] { return PriorityClassOf(program) == HIGH_PRIORITY_CLASS; }));
  EXPECT_TRUE(WaitUntil([&] { return !folder.Files().empty(); }));
  PressCombination({}, VK_SNAPSHOT);
  EXPECT_TRUE(WaitUntil([&] { return PriorityClassOf(program) == NORMAL_PRIORITY_CLASS; }));
}

// A fixed class is set once at start-up.
TEST_F(WorkModesTest, AFixedPriorityIsSetAtStartUp) {
  registry::WriteNumber(L"PriorityChange", 1);
  registry::WriteNumber(L"PriorityAutoChange", 0);
  registry::WriteNumber(L"PriorityClass", 2);  // Idle
  Program program;
  ASSERT_TRUE(WaitUntilStarted(program));
  EXPECT_TRUE(WaitUntil([&] { return PriorityClassOf(program) == IDLE_PRIORITY_CLASS; }));
}

}  // namespace
}  // namespace e2e

namespace e2e {
namespace {

// The interval is read at every shot: a series goes on at the new pace when it is changed.
TEST_F(WorkModesTest, ARunningSeriesTakesAChangedIntervalAndGoesOn) {
  TempDirectory folder;
  StoreSeriesSettings(folder, true, 30, 15);  // a shot every 3 s, stopped by hand
  Program program(L"/open_settings");
  HWND main = ShownMainWindow(program);
  ASSERT_NE(main, nullptr);

  PressCombination({}, VK_SNAPSHOT);
  ASSERT_TRUE(WaitUntil([&] { return folder.Files().size() == 1; }));
  SetWindowTextW(PageControl(main, IDC_SERIES_INTERVAL), L"2");  // 0.2 s
  // The shot already timed comes after 3 s; the new pace follows. At the old one, the fifth file
  // would take 12 s.
  EXPECT_TRUE(WaitUntil([&] { return folder.Files().size() >= 5; }, 8s));
  PressCombination({}, VK_SNAPSHOT);
  const size_t stopped = FilesOnceStopped(program, folder);
  Settle(1000ms);
  EXPECT_EQ(folder.Files().size(), stopped);
  EXPECT_TRUE(program.Running());
}

}  // namespace
}  // namespace e2e

namespace e2e {
namespace {

TEST_F(WorkModesTest, TheClipboardGetsTheShotWithItsInscription) {
  registry::WriteNumber(L"WorkMode", 3);
  registry::WriteRedCornerInscription();
  PatternWindow screen;
  ClearClipboard();
  Program program(L"/screenshot_full");
  ASSERT_TRUE(program.WaitForExit().has_value());
  Picture copied = ClipboardPicture();
  ASSERT_EQ(copied.width, GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(copied.At(0, 0), RGB(255, 0, 0));  // the box behind the leading blanks
  const int x = copied.width - 1;
  const int y = copied.height - 1;
  EXPECT_EQ(copied.At(x, y), PatternWindow::ColourAt(x, y));
}

}  // namespace
}  // namespace e2e
