// The command line as scripts and shortcuts use it: a second start's switches carried out by the
// running copy, a target file, and the exit code a caller reads.
#include <gtest/gtest.h>

#include "driver.h"
#include "resource.h"

namespace e2e {
namespace {

class CommandLineTest : public CleanSettingsTest {
 protected:
  void SetUp() override {
    CleanSettingsTest::SetUp();
    // The running copy's own shots: numbered bitmaps in a folder of their own.
    autosave = Folder(L"autosave");
    registry::WriteBmpAutosave(autosave);
    registry::WriteNumber(L"FNameFormatAutosave", 2);
    registry::WriteText(L"NameAutosave", L"Shot-");
    registry::WriteNumber(L"NumberAutosave", 7);
    registry::WriteNumber(L"ConfirmationOnClose", 0);
  }
  void TearDown() override {
    for (const std::wstring& folder : madeFolders) {
      for (const std::wstring& file : FilesIn(folder)) DeleteFileW((folder + L"\\" + file).c_str());
      RemoveDirectoryW(folder.c_str());
    }
    CleanSettingsTest::TearDown();
  }

  // A folder inside the target folder, removed with its files at the end.
  std::wstring Folder(const std::wstring& name) {
    const std::wstring path = targets.Path() + L"\\" + name;
    CreateDirectoryW(path.c_str(), nullptr);
    madeFolders.push_back(path);
    return path;
  }

  static bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

  // The running copy quits from its tray menu, writing its settings.
  static void QuitFromTheTray(const Program& program) {
    PostMessageW(program.MainWindow(), WM_COMMAND, IDM_TRAY_QUIT, 0);
    EXPECT_TRUE(program.WaitForExit().has_value());
  }

  std::vector<std::wstring> AutosavedFiles() const { return FilesIn(autosave); }

  TempDirectory targets;
  std::vector<std::wstring> madeFolders;
  std::wstring autosave;
};

std::wstring FileSwitch(const std::wstring& path) { return L"\"/file:" + path + L"\""; }

TEST_F(CommandLineTest, ASecondStartForAFileHasItWrittenByTheRunningCopyAndEndsWithZero) {
  PatternWindow screen;
  Program first;
  ASSERT_TRUE(WaitUntilStarted(first));

  // A folder with blanks in a script the ANSI code page may not hold.
  const std::wstring target = Folder(L"Снимки экрана") + L"\\shot one.png";
  Program second(L"/screenshot_full " + FileSwitch(target));
  EXPECT_EQ(second.WaitForExit(), std::optional<DWORD>(0));

  // In place once the command has returned, as a PNG of the screen.
  auto picture = ReadPicture(target);
  ASSERT_TRUE(picture.has_value()) << "no readable file once the second start ended";
  EXPECT_EQ(picture->width, GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(picture->height, GetSystemMetrics(SM_CYSCREEN));
  EXPECT_EQ(ReadFileBytes(target).at(1), 'P');
  EXPECT_TRUE(first.Running());
  EXPECT_TRUE(AutosavedFiles().empty()) << "the running copy's own folder is not used";

  QuitFromTheTray(first);
  EXPECT_EQ(registry::ReadNumber(L"NumberAutosave"), std::optional<DWORD>(7)) << "the counter moved";
}

TEST_F(CommandLineTest, ASecondStartForAShotEndsOnceTheRunningCopysFileIsWritten) {
  Program first;
  ASSERT_TRUE(WaitUntilStarted(first));

  Program second(L"/screenshot_full");
  EXPECT_EQ(second.WaitForExit(), std::optional<DWORD>(0));
  EXPECT_EQ(AutosavedFiles(), std::vector<std::wstring>{L"Shot-7.bmp"});
  EXPECT_TRUE(first.VisibleWindows().empty()) << "a second start with switches shows nothing";
  EXPECT_TRUE(first.Running());
}

// The shot comes after its delay, not before: the file is not there a moment before 2 s.
TEST_F(CommandLineTest, ADelayedShotOfASecondStartComesAfterItsDelay) {
  Program first;
  ASSERT_TRUE(WaitUntilStarted(first));
  const std::wstring target = targets.Path() + L"\\later.png";
  Program second(L"/screenshot_full /delay:2 " + FileSwitch(target));
  EXPECT_FALSE(WaitUntil([&] { return Exists(target); }, 1500ms)) << "taken before its delay";
  EXPECT_TRUE(second.Running()) << "ended before its shot";
  EXPECT_EQ(second.WaitForExit(), std::optional<DWORD>(0));
  EXPECT_TRUE(ReadPicture(target).has_value());
}

// The tray menu of the running copy offers to cancel the waiting shot, first of its items.
TEST_F(CommandLineTest, AWaitingShotIsCancelledFromTheTrayMenu) {
  Program first;
  ASSERT_TRUE(WaitUntilStarted(first));
  const std::wstring target = targets.Path() + L"\\never.png";
  Program second(L"/screenshot_full /delay:20 " + FileSwitch(target));
  WaitUntil([] { return false; }, 1s);  // the running copy has taken the request in
  PostTrayEvent(first.MainWindow(), WM_RBUTTONDOWN);
  ASSERT_NE(WaitForPopupMenu(), nullptr);
  WaitUntil([] { return false; }, 300ms);
  PressKeys({VK_DOWN, VK_RETURN});
  EXPECT_EQ(second.WaitForExit(5s), std::optional<DWORD>(7));
  EXPECT_FALSE(Exists(target));
  EXPECT_TRUE(first.Running());
  EXPECT_TRUE(AutosavedFiles().empty());
}

// A run for one shot has a tray icon only while its shot waits, to cancel it by.
TEST_F(CommandLineTest, ARunForOneDelayedShotCanBeCancelledFromItsTrayIcon) {
  registry::WriteNumber(L"TrayIconEnabled", 0);
  Program run(L"/screenshot_full /delay:20");
  HWND main = run.MainWindow();
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(WaitUntil([&] { return TrayIconRegistered(main, TRAY_ICON_ID); }));
  PostTrayEvent(main, WM_RBUTTONDOWN);
  ASSERT_NE(WaitForPopupMenu(), nullptr);
  WaitUntil([] { return false; }, 300ms);
  PressKeys({VK_DOWN, VK_RETURN});
  EXPECT_EQ(run.WaitForExit(5s), std::optional<DWORD>(7));
  EXPECT_TRUE(AutosavedFiles().empty());
}

// The icon shown while the shot waits, then the shot, saved as the work mode saves it.
TEST_F(CommandLineTest, ARunForOneDelayedShotTakesItAfterTheWait) {
  registry::WriteNumber(L"TrayIconEnabled", 0);
  Program run(L"/screenshot_full /delay:3");
  HWND main = run.MainWindow();
  ASSERT_NE(main, nullptr);
  EXPECT_TRUE(WaitUntil([&] { return TrayIconRegistered(main, TRAY_ICON_ID); }));
  EXPECT_EQ(run.WaitForExit(), std::optional<DWORD>(0));
  EXPECT_EQ(AutosavedFiles(), std::vector<std::wstring>{L"Shot-7.bmp"});
}

// One requested shot at a time: a start asking for another meanwhile is told the copy is busy, and
// the waiting one is cancelled when the copy quits.
TEST_F(CommandLineTest, AShotAskedForWhileAnotherWaitsIsRefusedAsBusy) {
  Program first;
  ASSERT_TRUE(WaitUntilStarted(first));
  Program waiting(L"/screenshot_full /delay:20 " + FileSwitch(targets.Path() + L"\\a.png"));
  WaitUntil([] { return false; }, 1s);  // the running copy has taken the request in

  Program other(L"/screenshot_full " + FileSwitch(targets.Path() + L"\\b.png"));
  EXPECT_EQ(other.WaitForExit(), std::optional<DWORD>(9));
  EXPECT_TRUE(waiting.Running());

  QuitFromTheTray(first);
  EXPECT_EQ(waiting.WaitForExit(5s), std::optional<DWORD>(7));
  EXPECT_TRUE(targets.Files().empty());
}

// The running copy's overlay, once it is shown and takes the keys.
HWND ShownOverlay(const Program& program) {
  HWND shown = nullptr;
  WaitUntil([&] {
    for (HWND hwnd : program.Windows(TESSELLUM_OVERLAY_WINDOW_CLASS)) {
      if (IsWindowVisible(hwnd) && GetForegroundWindow() == hwnd) shown = hwnd;
    }
    return shown != nullptr;
  });
  return shown;
}

TEST_F(CommandLineTest, AnAreaNotChosenForASecondStartEndsItAsCancelled) {
  Program first;
  ASSERT_TRUE(WaitUntilStarted(first));
  const std::wstring target = targets.Path() + L"\\area.png";
  Program second(L"/screenshot_selected " + FileSwitch(target));
  ASSERT_NE(ShownOverlay(first), nullptr);
  PressKeys({VK_ESCAPE});
  EXPECT_EQ(second.WaitForExit(), std::optional<DWORD>(7));
  EXPECT_FALSE(Exists(target));
  EXPECT_TRUE(first.Running());
}

// A run that stays, as one whose manual-mode area was not chosen does, ends as any run the user quits.
TEST_F(CommandLineTest, ARunThatStaysEndsWithZeroWhenQuit) {
  registry::WriteNumber(L"WorkMode", 0);
  Program run(L"/screenshot_selected");
  ASSERT_NE(ShownOverlay(run), nullptr);
  PressKeys({VK_ESCAPE});
  WaitUntil([] { return false; }, 500ms);
  EXPECT_TRUE(run.Running());
  QuitFromTheTray(run);
  EXPECT_EQ(run.WaitForExit(), std::optional<DWORD>(0));
}

TEST_F(CommandLineTest, ARunForOneFileWritesItAndEndsWithZero) {
  const std::wstring target = targets.Path() + L"\\shot.jpg";
  Program run(L"/screenshot_full /file:" + target);
  EXPECT_EQ(run.WaitForExit(), std::optional<DWORD>(0));
  EXPECT_TRUE(ReadPicture(target).has_value());
  EXPECT_TRUE(AutosavedFiles().empty());
  EXPECT_EQ(registry::ReadNumber(L"NumberAutosave"), std::optional<DWORD>(7));
}

// Even where a shot would otherwise wait in the preview, a shot for a file is written, and its run ends.
TEST_F(CommandLineTest, AShotForAFileInTheManualModeIsWrittenAndTheRunEnds) {
  registry::WriteNumber(L"WorkMode", 0);
  const std::wstring target = targets.Path() + L"\\shot.tif";
  Program run(L"-SCREENSHOT_FULL -File:" + target);
  EXPECT_EQ(run.WaitForExit(), std::optional<DWORD>(0));
  EXPECT_TRUE(ReadPicture(target).has_value());
}

TEST_F(CommandLineTest, AWriteThatFailsEndsWithItsCodeAndLeavesNothingBehind) {
  Program first;
  ASSERT_TRUE(WaitUntilStarted(first));
  const std::wstring missing = targets.Path() + L"\\missing";

  Program second(L"/screenshot_full " + FileSwitch(missing + L"\\shot.png"));
  EXPECT_EQ(second.WaitForExit(), std::optional<DWORD>(5));
  // The running copy tells its user, as of any save that fails.
  HWND box = first.WaitForMessageBox();
  ASSERT_NE(box, nullptr);
  EXPECT_NE(MessageBoxText(box).find(missing + L"\\shot.png"), std::wstring::npos);
  Answer(box, IDOK);
  EXPECT_FALSE(Exists(missing));
  EXPECT_TRUE(targets.Files().empty());
  EXPECT_TRUE(first.Running());
  QuitFromTheTray(first);

  // A run for one shot the same, its message shown before it ends.
  Program run(L"/screenshot_full " + FileSwitch(missing + L"\\shot.png"));
  box = run.WaitForMessageBox();
  ASSERT_NE(box, nullptr);
  Answer(box, IDOK);
  EXPECT_EQ(run.WaitForExit(), std::optional<DWORD>(5));
  EXPECT_FALSE(Exists(missing));
}

TEST_F(CommandLineTest, AFileThatIsThereIsReplacedOnlyWhenAllowed) {
  const std::wstring target = targets.Path() + L"\\shot.bmp";
  WriteFileBytes(target, {'o', 'l', 'd'});
  Program first;
  ASSERT_TRUE(WaitUntilStarted(first));

  Program kept(L"/screenshot_full " + FileSwitch(target));
  EXPECT_EQ(kept.WaitForExit(), std::optional<DWORD>(6));
  EXPECT_EQ(ReadFileBytes(target), (std::vector<std::uint8_t>{'o', 'l', 'd'}));

  Program replaced(L"/screenshot_full /overwrite " + FileSwitch(target));
  EXPECT_EQ(replaced.WaitForExit(), std::optional<DWORD>(0));
  EXPECT_TRUE(ReadPicture(target).has_value());
  EXPECT_EQ(targets.Files(), std::vector<std::wstring>{L"shot.bmp"});
}

TEST_F(CommandLineTest, ABadValueIsRefusedWithAMessageAndNoShot) {
  Program run(L"/screenshot_full /delay:abc");
  HWND box = run.WaitForMessageBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(MessageBoxText(box), ProgramText(870) + L"/delay:abc" + ProgramText(871));
  Answer(box, IDOK);
  EXPECT_EQ(run.WaitForExit(), std::optional<DWORD>(2));
  EXPECT_TRUE(AutosavedFiles().empty());

  // A second start refuses it itself: the running copy takes no shot.
  Program first;
  ASSERT_TRUE(WaitUntilStarted(first));
  Program second(L"/screenshot_full " + FileSwitch(targets.Path() + L"\\shot.gif"));
  box = second.WaitForMessageBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(MessageBoxText(box), ProgramText(870) + L"/file:" + targets.Path() + L"\\shot.gif" + ProgramText(872));
  Answer(box, IDOK);
  EXPECT_EQ(second.WaitForExit(), std::optional<DWORD>(2));
  EXPECT_TRUE(targets.Files().empty());
  EXPECT_TRUE(AutosavedFiles().empty());
}

TEST_F(CommandLineTest, ASecondStartOpensTheSettingsOfTheRunningCopyWithoutAWord) {
  Program first;
  ASSERT_TRUE(WaitUntilStarted(first));
  Program second(L"/open_settings");
  EXPECT_EQ(second.WaitForExit(), std::optional<DWORD>(0));
  EXPECT_NE(ShownMainWindow(first), nullptr);
}

// Removing the settings is not a thing the running copy does for a second start.
TEST_F(CommandLineTest, ASecondStartThatAsksToRemoveTheSettingsIsToldTheProgramRuns) {
  Program first;
  ASSERT_TRUE(WaitUntilStarted(first));
  Program second(L"/del_settings");
  HWND box = second.WaitForMessageBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(MessageBoxText(box), ProgramText(805));
  Answer(box, IDOK);
  EXPECT_EQ(second.WaitForExit(), std::optional<DWORD>(0));
  EXPECT_TRUE(registry::SettingsExist());
}

// For whoever clicked a shortcut, a box; for a script, the same text on its standard output.
TEST_F(CommandLineTest, TheHelpShowsTheSwitchesAndEnds) {
  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  HANDLE output = nullptr;
  HANDLE input = nullptr;
  ASSERT_TRUE(CreatePipe(&output, &input, &inherited, 1 << 16));
  SetHandleInformation(output, HANDLE_FLAG_INHERIT, 0);
  Program run(L"/?", input);
  CloseHandle(input);
  HWND box = run.WaitForMessageBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(MessageBoxText(box), ProgramText(873));

  std::string written;
  DWORD waiting = 0;
  while (PeekNamedPipe(output, nullptr, 0, nullptr, &waiting, nullptr) && waiting > 0) {
    std::string part(waiting, '\0');
    DWORD read = 0;
    if (!ReadFile(output, part.data(), waiting, &read, nullptr)) break;
    written += part.substr(0, read);
  }
  CloseHandle(output);
  std::wstring expected = ProgramText(873);
  for (size_t at = 0; (at = expected.find(L'\n', at)) != std::wstring::npos; at += 2) expected.insert(at, 1, L'\r');
  const int size = WideCharToMultiByte(CP_UTF8, 0, expected.c_str(), -1, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<size_t>(size - 1), '\0');
  WideCharToMultiByte(CP_UTF8, 0, expected.c_str(), -1, utf8.data(), size, nullptr, nullptr);
  EXPECT_EQ(written, utf8 + "\r\n");

  Answer(box, IDOK);
  EXPECT_EQ(run.WaitForExit(), std::optional<DWORD>(0));
  EXPECT_TRUE(AutosavedFiles().empty());
}

// The help is this start's own business, whether or not the program runs already.
TEST_F(CommandLineTest, ASecondStartShowsTheHelpItself) {
  Program first;
  ASSERT_TRUE(WaitUntilStarted(first));
  Program second(L"-HELP /screenshot_full");
  HWND box = second.WaitForMessageBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(MessageBoxText(box), ProgramText(873));
  Answer(box, IDOK);
  EXPECT_EQ(second.WaitForExit(), std::optional<DWORD>(0));
  EXPECT_TRUE(AutosavedFiles().empty()) << "no shot for a start that asked for the help";
  EXPECT_TRUE(first.VisibleWindows().empty());
}

}  // namespace
}  // namespace e2e
