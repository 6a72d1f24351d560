// Shots written while the program goes on: a fast series keeps every file whole and in order, a
// failed write in a series ends it with one message, a window opened meanwhile stays open, and the
// ends of the program wait for the files still being written.
#include <gtest/gtest.h>

#include <algorithm>

#include "driver.h"

namespace e2e {
namespace {

void Settle(std::chrono::milliseconds time) {
  WaitUntil([] { return false; }, time);
}

// The files in place: one being written still has its temporary name.
std::vector<std::wstring> Complete(const TempDirectory& folder) {
  std::vector<std::wstring> names;
  for (const std::wstring& name : folder.Files()) {
    if (!name.ends_with(L".tmp")) names.push_back(name);
  }
  return names;
}

bool AnyTemporary(const TempDirectory& folder) { return Complete(folder).size() != folder.Files().size(); }

FILETIME WrittenAt(const std::wstring& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data);
  return data.ftLastWriteTime;
}

class WriterTest : public CleanSettingsTest {
 protected:
  void SetUp() override {
    CleanSettingsTest::SetUp();
    registry::WriteNumber(L"CopyImageToClipboard", 0);
    registry::WriteNumber(L"IncludeCursor", 0);
  }

  // Work mode 2, a counted series at the shortest interval, JPEG files named Ser-0, Ser-1...
  void StoreFastSeries(int quantity) {
    registry::WriteNumber(L"WorkMode", 2);
    registry::WriteText(L"DirSaveSerial", folder.Path());
    registry::WriteNumber(L"GraphFormatSerial", 1);
    registry::WriteNumber(L"FNameFormatSerial", 2);
    registry::WriteText(L"NameSerial", L"Ser-");
    registry::WriteNumber(L"NumberSerial", 0);
    registry::WriteNumber(L"ManualSerial", 0);
    registry::WriteNumber(L"IntervalOfTime", 1);
    registry::WriteNumber(L"QuantityOfScreenshots", static_cast<DWORD>(quantity));
  }

  // Work mode 1 writing PNG at the top deflate level (slider 0): a slow write of a busy screen.
  void StoreSlowAutosave() {
    registry::WriteNumber(L"WorkMode", 1);
    registry::WriteText(L"DirAutosave", folder.Path());
    registry::WriteNumber(L"GraphFormatAutosave", 2);
    registry::WriteNumber(L"FNameFormatAutosave", 2);
    registry::WriteText(L"NameAutosave", L"Shot-");
    registry::WriteNumber(L"NumberAutosave", 0);
    registry::WriteNumber(L"QualityJPEG", 0);
  }

  std::wstring PathOf(const std::wstring& name) const { return folder.Path() + L"\\" + name; }

  TempDirectory folder;
};

TEST_F(WriterTest, ASeriesOfTwentyAtTheShortestIntervalWritesTwentyWholeFilesInOrder) {
  StoreFastSeries(20);
  PatternWindow screen;
  Program program;
  ASSERT_NE(program.ReadyMainWindow(), nullptr);

  PressCombination({}, VK_SNAPSHOT);
  ASSERT_TRUE(WaitUntil([&] { return Complete(folder).size() >= 20; }, 60s));
  Settle(1000ms);  // ten more periods: the series has stopped by itself
  EXPECT_EQ(folder.Files().size(), 20u);
  FILETIME previous{};
  for (int n = 0; n < 20; ++n) {
    const std::wstring name = L"Ser-" + std::to_wstring(n) + L".jpg";
    SCOPED_TRACE(name);
    auto picture = ReadPicture(PathOf(name));
    ASSERT_TRUE(picture.has_value()) << "missing or partial";
    EXPECT_EQ(picture->width, GetSystemMetrics(SM_CXSCREEN));
    // Written one after another in the order they were taken.
    const FILETIME written = WrittenAt(PathOf(name));
    EXPECT_GE(CompareFileTime(&written, &previous), 0);
    previous = written;
  }
  EXPECT_TRUE(program.Running());
}

// A folder holding the name of the sixth file, with renaming off: that write fails. The run was
// started for one shot, so it ends once the message is answered and leaves its counter behind.
TEST_F(WriterTest, AWriteThatFailsInASeriesShowsOneMessageAndEndsTheSeries) {
  StoreFastSeries(20);
  registry::WriteNumber(L"RenameSerial", 0);
  const std::wstring blocking = PathOf(L"Ser-5.jpg");
  ASSERT_TRUE(CreateDirectoryW(blocking.c_str(), nullptr));
  PatternWindow screen;

  Program program(L"/screenshot_full");
  HWND box = program.WaitForMessageBox(30s);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(MessageBoxText(box), ProgramText(840) + blocking + ProgramText(841));
  Settle(500ms);  // the series would have gone on meanwhile
  Answer(box, IDOK);
  // A second message would hold the run open; the run says its write failed.
  EXPECT_EQ(program.WaitForExit(), std::optional<DWORD>(5));

  std::vector<std::wstring> files = folder.Files();
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::wstring>{L"Ser-0.jpg", L"Ser-1.jpg", L"Ser-2.jpg", L"Ser-3.jpg", L"Ser-4.jpg"}))
      << "no shot after the failure, no temporary file";
  // The shots taken behind the failed one were never written: the counter stops after the failure.
  EXPECT_EQ(registry::ReadNumber(L"NumberSerial"), std::optional<DWORD>(6));
  RemoveDirectoryW(blocking.c_str());
}

TEST_F(WriterTest, QuitWhileTwoShotsAreBeingWrittenEndsWithBothFilesWhole) {
  StoreSlowAutosave();
  registry::WriteNumber(L"ConfirmationOnClose", 0);
  PatternWindow screen;
  Program program;
  HWND main = program.ReadyMainWindow();
  ASSERT_NE(main, nullptr);

  PressCombination({}, VK_SNAPSHOT);
  PressCombination({}, VK_SNAPSHOT);
  // Quit from the tray menu, its last item, while the writer still holds the two shots.
  PostTrayRightClick(main);
  ASSERT_NE(WaitForPopupMenu(), nullptr);
  PressKeys({VK_UP, VK_RETURN});
  ASSERT_EQ(program.WaitForExit(), std::optional<DWORD>(0));

  EXPECT_FALSE(AnyTemporary(folder));
  for (const wchar_t* name : {L"Shot-0.png", L"Shot-1.png"}) {
    auto picture = ReadPicture(PathOf(name));
    ASSERT_TRUE(picture.has_value()) << name;
    EXPECT_EQ(picture->Mismatches(PatternWindow::ColourAt), 0) << name;
  }
}

// The user opens the About page from the tray while a shot taken with the window hidden is being
// written: the end of that write leaves the window open, as it leaves one closed alone.
TEST_F(WriterTest, AWindowOpenedWhileAShotIsWrittenStaysOpen) {
  StoreSlowAutosave();
  PatternWindow screen;
  Program program;
  HWND main = program.ReadyMainWindow();
  ASSERT_NE(main, nullptr);

  // The shot is taken while the tray menu is open; About... is chosen once its file is under way.
  PostTrayRightClick(main);
  ASSERT_NE(WaitForPopupMenu(), nullptr);
  PressCombination({}, VK_SNAPSHOT);
  ASSERT_TRUE(WaitUntil([&] { return AnyTemporary(folder); }));
  PressKeys({VK_UP, VK_UP, VK_RETURN});
  ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(main) != FALSE; }));
  ASSERT_TRUE(WaitUntil([&] { return Complete(folder).size() == 1 && !AnyTemporary(folder); }));
  Settle(500ms);
  EXPECT_TRUE(IsWindowVisible(main)) << "the write closed the window opened after its shot";
}

TEST_F(WriterTest, ARunForOneShotEndsOnlyOnceItsFileIsInPlace) {
  StoreSlowAutosave();
  PatternWindow screen;
  Program program(L"/screenshot_full");
  ASSERT_EQ(program.WaitForExit(), std::optional<DWORD>(0));
  EXPECT_EQ(folder.Files(), std::vector<std::wstring>{L"Shot-0.png"});
  auto picture = ReadPicture(PathOf(L"Shot-0.png"));
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(picture->Mismatches(PatternWindow::ColourAt), 0);
  EXPECT_EQ(registry::ReadNumber(L"NumberAutosave"), std::optional<DWORD>(1));
}

// Hotkey 5 pressed while the file of a run for one shot is being written: the run still ends by
// itself, as the work mode of its shot decides, and nobody is left holding the priority.
TEST_F(WriterTest, ARunForOneShotEndsThoughTheModeChangesWhileItsFileIsWritten) {
  StoreSlowAutosave();
  registry::WriteNumber(L"PriorityChange", 1);
  registry::WriteNumber(L"PriorityAutoChange", 1);
  PatternWindow screen;
  Program program(L"/screenshot_full");
  ASSERT_TRUE(WaitUntil([&] { return AnyTemporary(folder); }));
  EXPECT_EQ(PriorityClassOf(program), static_cast<DWORD>(HIGH_PRIORITY_CLASS)) << "raised for the shot";
  PressCombination({VK_CONTROL, VK_SHIFT}, VK_SNAPSHOT);
  ASSERT_EQ(program.WaitForExit(), std::optional<DWORD>(0)) << "the run stayed alive";
  EXPECT_EQ(Complete(folder), std::vector<std::wstring>{L"Shot-0.png"});
  EXPECT_EQ(registry::ReadNumber(L"WorkMode"), std::optional<DWORD>(2)) << "the hotkey was not taken";
}

}  // namespace
}  // namespace e2e
