// The settings record stays the one truth while the program runs: the counters that saves advance
// survive whatever the window shows or closes, a series stopped from the window is over, and the
// autostart group and the interval field show and keep what is in force.
#include <gtest/gtest.h>

#include <algorithm>

#include "driver.h"
#include "resource.h"

namespace e2e {
namespace {

void Settle(std::chrono::milliseconds time) {
  WaitUntil([] { return false; }, time);
}

// The tray menu's items by the keyboard: Settings, Mode, About..., a separator, Quit.
void ChooseTrayItem(HWND main, const std::vector<WORD>& keys) {
  PostTrayRightClick(main);
  ASSERT_NE(WaitForPopupMenu(), nullptr);
  PressKeys(keys);
}

void QuitFromTheTray(const Program& program, HWND main) {
  ChooseTrayItem(main, {VK_UP, VK_RETURN});
  HWND question = program.WaitForMessageBox();
  ASSERT_NE(question, nullptr);
  Answer(question, IDYES);
  ASSERT_EQ(program.WaitForExit(), std::optional<DWORD>(0));
}

std::wstring Header(HWND main) { return WindowText(GetDlgItem(main, IDC_HEADER_BAR)); }

class CountersTest : public CleanSettingsTest {
 protected:
  void SetUp() override {
    CleanSettingsTest::SetUp();
    registry::WriteNumber(L"WorkMode", 1);
    registry::WriteNumber(L"CopyImageToClipboard", 0);
    registry::WriteText(L"DirAutosave", folder.Path());
    registry::WriteText(L"NameAutosave", L"Shot-");
    registry::WriteNumber(L"NumberAutosave", 7);
    registry::WriteNumber(L"FNameFormatAutosave", 2);
    registry::WriteNumber(L"GraphFormatAutosave", 2);  // PNG
  }

  // The files that have their final names.
  std::vector<std::wstring> Shots() const {
    std::vector<std::wstring> shots;
    for (const std::wstring& file : folder.Files()) {
      if (file.ends_with(L".png")) shots.push_back(file);
    }
    std::sort(shots.begin(), shots.end());
    return shots;
  }

  // PrintScreen, and the wait for the file of that shot.
  void Shoot(size_t filesAfter) {
    PressCombination({}, VK_SNAPSHOT);
    ASSERT_TRUE(WaitUntil([&] { return Shots().size() == filesAfter; })) << "no file " << filesAfter;
  }

  // Two shots, the first of them with the window in view: each takes the next number, and the quit
  // stores the one after them.
  void TwoShotsTakeTwoNumbersAndTheQuitStoresTheNext(const Program& program, HWND main) {
    Shoot(1);
    // The save closes the window, which must not put the old counter back.
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(main); }));
    Shoot(2);
    EXPECT_EQ(Shots(), (std::vector<std::wstring>{L"Shot-7.png", L"Shot-8.png"}));
    QuitFromTheTray(program, main);
    EXPECT_EQ(registry::ReadNumber(L"NumberAutosave"), std::optional<DWORD>(9));
  }

  TempDirectory folder;
};

TEST_F(CountersTest, TwoShotsWithTheAboutPageInViewGetTwoNumbers) {
  Program program;
  HWND main = program.MainWindow();
  ASSERT_TRUE(WaitUntilStarted(program));
  ChooseTrayItem(main, {VK_UP, VK_UP, VK_RETURN});
  ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(main) && Header(main) == L"Tessellum - " + ProgramText(12); }));

  TwoShotsTakeTwoNumbersAndTheQuitStoresTheNext(program, main);
}

TEST_F(CountersTest, TwoShotsAfterThePreviewPageGetTwoNumbers) {
  registry::WriteNumber(L"WorkMode", 0);
  Program program;
  HWND main = program.MainWindow();
  ASSERT_TRUE(WaitUntilStarted(program));
  // A shot in the preview mode shows the preview page; hotkey 5 then moves on to autosave.
  PressCombination({}, VK_SNAPSHOT);
  ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(main) && Header(main) == L"Tessellum - " + ProgramText(10); }));
  PressCombination({VK_CONTROL, VK_SHIFT}, VK_SNAPSHOT);
  Settle(500ms);

  ASSERT_NO_FATAL_FAILURE(TwoShotsTakeTwoNumbersAndTheQuitStoresTheNext(program, main));
  EXPECT_EQ(registry::ReadNumber(L"WorkMode"), std::optional<DWORD>(1));
}

// A name the file system refuses fails the save; while its message is open, the tray's messages
// come in. The user then types a name that works on the Autosave page.
TEST_F(CountersTest, ATrayMessageDuringTheSaveErrorKeepsTheAdvancedCounter) {
  registry::WriteText(L"NameAutosave", L"Shot?");
  Program program;
  HWND main = program.MainWindow();
  ASSERT_TRUE(WaitUntilStarted(program));

  PressCombination({}, VK_SNAPSHOT);
  HWND box = program.WaitForMessageBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(MessageBoxText(box), ProgramText(840) + folder.Path() + L"\\Shot?7.png" + ProgramText(841));
  PostTrayEvent(main, WM_MOUSEMOVE);
  Settle(300ms);
  Answer(box, IDOK);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(box); }));

  PostTrayEvent(main, WM_LBUTTONDBLCLK);
  ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(main) != FALSE; }));
  HWND name = PageControl(main, IDC_AUTOSAVE_NAME_TEXT);
  ASSERT_TRUE(ReplaceText(main, name, {'S', 'H', 'O', 'T', VK_OEM_MINUS}));
  ASSERT_TRUE(WaitUntil([&] { return WindowText(name) == L"shot-"; }));
  EXPECT_EQ(WindowText(PageControl(main, IDC_AUTOSAVE_NUMBER)), L"8") << "the failed save used its number";

  Shoot(1);
  EXPECT_EQ(Shots(), (std::vector<std::wstring>{L"shot-8.png"}));
  QuitFromTheTray(program, main);
  EXPECT_EQ(registry::ReadNumber(L"NumberAutosave"), std::optional<DWORD>(9));
}

class SeriesStopTest : public CleanSettingsTest {
 protected:
  void SetUp() override {
    CleanSettingsTest::SetUp();
    registry::WriteNumber(L"WorkMode", 2);
    registry::WriteNumber(L"CopyImageToClipboard", 0);
    registry::WriteText(L"DirSaveSerial", folder.Path());
    registry::WriteNumber(L"GraphFormatSerial", 0);
    registry::WriteNumber(L"ManualSerial", 1);
    registry::WriteNumber(L"IntervalOfTime", 3);
  }

  // A manual series, started by PrintScreen and seen writing.
  void StartSeries() {
    const size_t before = folder.Files().size();
    PressCombination({}, VK_SNAPSHOT);
    ASSERT_TRUE(WaitUntil([&] { return folder.Files().size() >= before + 2; })) << "the series writes";
  }

  // No file comes any more.
  void ExpectStopped() {
    Settle(500ms);
    const size_t stopped = folder.Files().size();
    Settle(1000ms);
    EXPECT_EQ(folder.Files().size(), stopped) << "the series goes on";
  }

  TempDirectory folder;
};

TEST_F(SeriesStopTest, ASeriesStoppedFromTheTrayIsOverAndPrintScreenStartsANewOne) {
  Program program;
  HWND main = program.MainWindow();
  ASSERT_TRUE(WaitUntilStarted(program));

  StartSeries();
  PostTrayEvent(main, WM_LBUTTONDBLCLK);  // the settings come up and the series stops
  ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(main) != FALSE; }));
  ExpectStopped();
  StartSeries();

  PostTrayEvent(main, WM_LBUTTONDBLCLK);  // the window goes
  ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(main); }));
  ChooseTrayItem(main, {VK_UP, VK_UP, VK_RETURN});  // About...
  ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(main) != FALSE; }));
  ExpectStopped();
  StartSeries();
  PressCombination({}, VK_SNAPSHOT);
  ExpectStopped();
  EXPECT_TRUE(program.Running());
}

TEST_F(SeriesStopTest, HotkeyFiveStopsTheSeriesAndMovesTheModeOnce) {
  Program program;
  HWND main = program.MainWindow();
  ASSERT_TRUE(WaitUntilStarted(program));
  StartSeries();
  PressCombination({VK_CONTROL, VK_SHIFT}, VK_SNAPSHOT);
  ExpectStopped();
  QuitFromTheTray(program, main);
  EXPECT_EQ(registry::ReadNumber(L"WorkMode"), std::optional<DWORD>(3));
}

// While a series runs, the tray menu's first item stops it, as a hotkey would; without one, the
// menu starts with Settings again.
TEST_F(SeriesStopTest, TheTrayMenusFirstItemStopsARunningSeries) {
  Program program;
  HWND main = program.MainWindow();
  ASSERT_TRUE(WaitUntilStarted(program));
  StartSeries();
  ChooseTrayItem(main, {VK_DOWN, VK_RETURN});  // Stop the series
  ExpectStopped();
  EXPECT_FALSE(IsWindowVisible(main)) << "only the series stops";
  EXPECT_TRUE(program.Running());

  ChooseTrayItem(main, {VK_DOWN, VK_RETURN});  // Settings
  EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(main) && Header(main) == L"Tessellum - " + ProgramText(11); }));
}

// The interval field shows the interval in force once it is left: a typed zero becomes one.
TEST_F(SeriesStopTest, AZeroTypedForTheIntervalShowsOneOnceTheFieldIsLeft) {
  Program program(L"/open_settings");
  HWND main = ShownMainWindow(program);
  ASSERT_NE(main, nullptr);
  HWND interval = PageControl(main, IDC_SERIES_INTERVAL);
  ASSERT_TRUE(ReplaceText(main, interval, {'0'}));
  ASSERT_TRUE(WaitUntil([&] { return WindowText(interval) == L"0"; }));
  PressKeys({VK_TAB});
  EXPECT_TRUE(WaitUntil([&] { return WindowText(interval) == L"1"; }));

  StartSeries();
  EXPECT_EQ(WindowText(interval), L"1");
  PressCombination({}, VK_SNAPSHOT);
  ExpectStopped();
}

// What the user types into a number field during a series stays as typed until the field is left:
// the ticks neither rewrite it nor take half of it ("1" on the way to "15" would be 0.1 s).
TEST_F(SeriesStopTest, NumbersTypedDuringASeriesCountOnceTheFieldIsLeft) {
  Program program(L"/open_settings");
  HWND main = ShownMainWindow(program);
  ASSERT_NE(main, nullptr);
  HWND interval = PageControl(main, IDC_SERIES_INTERVAL);
  HWND number = PageControl(main, IDC_SERIES_NUMBER);
  StartSeries();

  ASSERT_TRUE(ReplaceText(main, number, {'5', '0', '0'}));
  Settle(1000ms);  // three ticks, each a new number
  EXPECT_EQ(WindowText(number), L"500");
  ASSERT_TRUE(ReplaceText(main, interval, {'1'}));  // on the way to 15
  const size_t before = folder.Files().size();
  Settle(1500ms);
  // At 0.3 s about five shots; at 0.1 s fifteen.
  EXPECT_LE(folder.Files().size() - before, 8u) << "the half-typed interval took effect";
  PressKeys({'5', VK_TAB});
  EXPECT_TRUE(WaitUntil([&] { return WindowText(interval) == L"15"; }));
  // The series numbers on from what was typed.
  EXPECT_TRUE(WaitUntil([&] {
    const auto files = folder.Files();
    return std::find(files.begin(), files.end(), L"Screenshot-500.bmp") != files.end();
  }, 5s));
  PressCombination({}, VK_SNAPSHOT);
  ExpectStopped();
}

class AutostartTest : public CleanSettingsTest {
 protected:
  void TearDown() override {
    registry::DeleteRunValue();
    CleanSettingsTest::TearDown();
  }

  // The settings window of a fresh start, with its autostart group in view.
  static HWND OpenSettings(const Program& program) {
    HWND main = program.MainWindow();
    EXPECT_TRUE(WaitUntilStarted(program));
    PostTrayEvent(main, WM_LBUTTONDBLCLK);
    EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(main) != FALSE; }));
    return main;
  }

  static bool Ticked(HWND main, int id) {
    return SendMessageW(PageControl(main, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
  }

  static void CloseWindow(HWND main) {
    ASSERT_TRUE(ClickControl(main, PageControl(main, IDC_CLOSE_BUTTON)));
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(main); }));
  }
};

TEST_F(AutostartTest, TheChosenItemReachesTheRunKeyAndShowsAtTheNextStart) {
  {
    Program program;
    HWND main = OpenSettings(program);
    EXPECT_TRUE(Ticked(main, IDC_AUTOSTART_OFF)) << "Disabled, with no Run value";
    ASSERT_TRUE(ClickControl(main, PageControl(main, IDC_AUTOSTART_CURRENT_USER)));  // Current user only
    CloseWindow(main);
    EXPECT_TRUE(WaitUntil([] { return registry::ReadRunValue().has_value(); }));
    EXPECT_EQ(registry::ReadRunValue(), std::optional<std::wstring>(L"\"" + ProgramPath() + L"\""));
    QuitFromTheTray(program, main);
  }
  {
    Program program;
    HWND main = OpenSettings(program);
    EXPECT_TRUE(Ticked(main, IDC_AUTOSTART_CURRENT_USER));
    EXPECT_FALSE(Ticked(main, IDC_AUTOSTART_OFF));
    ASSERT_TRUE(ClickControl(main, PageControl(main, IDC_AUTOSTART_OFF)));  // Disabled
    CloseWindow(main);
    EXPECT_TRUE(WaitUntil([] { return !registry::ReadRunValue().has_value(); }));
    QuitFromTheTray(program, main);
  }
}

}  // namespace
}  // namespace e2e
