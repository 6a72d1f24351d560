// The command line as scripts and shortcuts use it: a second start's switches carried out by the
// running copy, a target file, and the exit code a caller reads.
#include <gtest/gtest.h>

#include <utility>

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

// What a console given to a start shows: its standard output, a pipe read here once it has ended.
class StarterOutput {
 public:
  StarterOutput() {
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    CreatePipe(&read_, &write_, &inherited, 1 << 16);
    SetHandleInformation(read_, HANDLE_FLAG_INHERIT, 0);
  }
  ~StarterOutput() {
    if (write_) CloseHandle(write_);
    CloseHandle(read_);
  }
  StarterOutput(const StarterOutput&) = delete;
  StarterOutput& operator=(const StarterOutput&) = delete;

  // The end the program writes to; this side's copy is closed once the program has it.
  HANDLE Give() const { return write_; }
  void Given() { CloseHandle(std::exchange(write_, nullptr)); }

  std::string Text() const {
    std::string written;
    DWORD waiting = 0;
    while (PeekNamedPipe(read_, nullptr, 0, nullptr, &waiting, nullptr) && waiting > 0) {
      std::string part(waiting, '\0');
      DWORD read = 0;
      if (!ReadFile(read_, part.data(), waiting, &read, nullptr)) break;
      written += part.substr(0, read);
    }
    return written;
  }

 private:
  HANDLE read_ = nullptr;
  HANDLE write_ = nullptr;
};

// A text of the program as it comes out on a console: in UTF-8, its lines ended by CR LF, and a line
// of its own.
std::string AsConsoleLine(std::wstring text) {
  for (size_t at = 0; (at = text.find(L'\n', at)) != std::wstring::npos; at += 2) text.insert(at, 1, L'\r');
  text += L"\r\n";
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<size_t>(size - 1), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, utf8.data(), size, nullptr, nullptr);
  return utf8;
}

// The running copy's window, found as a second start finds it: by its class and its mark.
HWND MarkedWindow() {
  for (HWND window = FindWindowExW(nullptr, nullptr, TESSELLUM_MAIN_WINDOW_CLASS, nullptr); window;
       window = FindWindowExW(nullptr, window, TESSELLUM_MAIN_WINDOW_CLASS, nullptr)) {
    if (reinterpret_cast<UINT_PTR>(GetPropW(window, L"UID")) == 0x54534C4D) return window;
  }
  return nullptr;
}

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
  // Without an icon of its own, the running copy shows one once it has taken the request in:
  // the sign that its menu now offers to cancel, however long the hand-over took.
  registry::WriteNumber(L"TrayIconEnabled", 0);
  Program first;
  ASSERT_TRUE(WaitUntilStarted(first));
  ASSERT_FALSE(TrayIconRegistered(first.MainWindow(), TRAY_ICON_ID));
  const std::wstring target = targets.Path() + L"\\never.png";
  Program second(L"/screenshot_full /delay:20 " + FileSwitch(target));
  ASSERT_TRUE(WaitUntil([&] { return TrayIconRegistered(first.MainWindow(), TRAY_ICON_ID); }, 15s));
  PostTrayRightClick(first.MainWindow());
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
  PostTrayRightClick(main);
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
  registry::WriteNumber(L"TrayIconEnabled", 0);  // the icon shows once the request is taken in
  Program first;
  ASSERT_TRUE(WaitUntilStarted(first));
  Program waiting(L"/screenshot_full /delay:20 " + FileSwitch(targets.Path() + L"\\a.png"));
  ASSERT_TRUE(WaitUntil([&] { return TrayIconRegistered(first.MainWindow(), TRAY_ICON_ID); }, 15s));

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

// A script is told on its console and goes on: no box waits for a click.
TEST_F(CommandLineTest, AFailedRunForAFileSaysWhyOnItsConsoleAndShowsNoBox) {
  const std::wstring target = targets.Path() + L"\\missing\\shot.png";
  const std::string cannotSave = AsConsoleLine(ProgramText(840) + target + ProgramText(841));
  {
    StarterOutput output;
    Program run(L"/screenshot_full " + FileSwitch(target), output.Give());
    output.Given();
    EXPECT_EQ(run.WaitForExit(), std::optional<DWORD>(5));
    EXPECT_EQ(output.Text(), cannotSave);
  }

  // A second start has the console: it says so there, while the running copy tells its own user.
  Program first;
  ASSERT_TRUE(WaitUntilStarted(first));
  StarterOutput output;
  Program second(L"/screenshot_full " + FileSwitch(target), output.Give());
  output.Given();
  EXPECT_EQ(second.WaitForExit(), std::optional<DWORD>(5));
  EXPECT_EQ(output.Text(), cannotSave);
  HWND box = first.WaitForMessageBox();
  ASSERT_NE(box, nullptr);
  Answer(box, IDOK);

  // A failure without a message of its own is told too.
  const std::wstring there = targets.Path() + L"\\there.bmp";
  WriteFileBytes(there, {'o', 'l', 'd'});
  StarterOutput refused;
  Program kept(L"/screenshot_full " + FileSwitch(there), refused.Give());
  refused.Given();
  EXPECT_EQ(kept.WaitForExit(), std::optional<DWORD>(6));
  EXPECT_EQ(refused.Text(), AsConsoleLine(ProgramText(902) + there));
  EXPECT_TRUE(first.Running());
  QuitFromTheTray(first);
}

// A message far longer than any command line, of another program or of a start gone wrong, is
// refused (some Wine builds fail the receiving GetMessage on it). The program runs on, and ends its
// own way.
TEST_F(CommandLineTest, AHugeCopyOfDataLeavesTheRunningCopyWorking) {
  Program first;
  ASSERT_TRUE(WaitUntilStarted(first));
  HWND running = MarkedWindow();
  ASSERT_NE(running, nullptr);
  std::vector<char> data(5 << 20, ' ');
  data.back() = '\0';
  COPYDATASTRUCT copy{0, static_cast<DWORD>(data.size()), data.data()};
  DWORD_PTR reply = 0;
  // Refused at once on Windows; under Wine the copy never arrives, and the wait ends without a reply.
  SendMessageTimeoutW(running, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copy), SMTO_ABORTIFHUNG, 5000, &reply);
  EXPECT_EQ(reply, 0u);

  PressCombination({}, VK_SNAPSHOT);
  EXPECT_TRUE(WaitUntil([&] { return AutosavedFiles().size() == 1; })) << "the hotkey no longer takes a shot";
  ASSERT_TRUE(first.Running());
  PostMessageW(running, WM_COMMAND, IDM_TRAY_QUIT, 0);
  EXPECT_EQ(first.WaitForExit(), std::optional<DWORD>(0));
  EXPECT_EQ(registry::ReadNumber(L"AppVersion"), std::optional<DWORD>(300)) << "Quit did not save the settings";
  EXPECT_EQ(registry::ReadNumber(L"NumberAutosave"), std::optional<DWORD>(8));
}

// A WM_QUIT that is not the program's own ends the message loop early: the program still ends as
// at the end of the session, its settings written and its tray icon gone.
TEST_F(CommandLineTest, AQuitMessageOfAnotherProgramEndsItAsItsOwnEndDoes) {
  Program first;
  ASSERT_TRUE(WaitUntilStarted(first));
  HWND main = first.MainWindow();
  ASSERT_TRUE(WaitUntil([&] { return TrayIconRegistered(main, TRAY_ICON_ID); }));
  PostMessageW(main, WM_QUIT, 3, 0);
  EXPECT_EQ(first.WaitForExit(), std::optional<DWORD>(0));
  EXPECT_EQ(registry::ReadNumber(L"AppVersion"), std::optional<DWORD>(300));
  EXPECT_FALSE(TrayIconRegistered(main, TRAY_ICON_ID));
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
  StarterOutput output;
  Program run(L"/?", output.Give());
  output.Given();
  HWND box = run.WaitForMessageBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(MessageBoxText(box), ProgramText(873));
  EXPECT_EQ(output.Text(), AsConsoleLine(ProgramText(873)));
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
