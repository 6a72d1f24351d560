// The tray menu's recent shots as the user meets them: the files just written, newest first, read
// back through the menu's own "Copy the path"; the first opened by the program of its kind (a
// helper built with the tests stands in for it and writes down what it was given); the list after
// a restart; and a file deleted by hand, greyed until the next shot drops it.
#include <gtest/gtest.h>

#include "driver.h"
#include "resource.h"

namespace e2e {
namespace {

constexpr wchar_t kRecordVariable[] = L"TESSELLUM_RECORD_ARGUMENTS";

class RecentShots : public CleanSettingsTest {
 protected:
  void SetUp() override {
    CleanSettingsTest::SetUp();
    registry::WriteBmpAutosave(folder.Path());
    registry::WriteText(L"NameAutosave", L"Shot-");
    registry::WriteNumber(L"FNameFormatAutosave", 2);
    registry::WriteNumber(L"NumberAutosave", 1);
    registry::WriteNumber(L"ConfirmationOnClose", 0);
    registry::WriteNumber(L"ShotNotices", 0);  // no balloon over the menu
    // The program passes its environment on to what it starts.
    SetEnvironmentVariableW(kRecordVariable, record.c_str());
  }
  void TearDown() override {
    SetEnvironmentVariableW(kRecordVariable, nullptr);
    DeleteFileW(record.c_str());
    CleanSettingsTest::TearDown();
  }

  std::wstring PathOf(int number) const { return folder.Path() + L"\\Shot-" + std::to_wstring(number) + L".bmp"; }

  // PrintScreen, and the file it writes in place.
  void Shoot(int number) {
    PressCombination({}, VK_SNAPSHOT);
    ASSERT_TRUE(WaitUntil([&] { return GetFileAttributesW(PathOf(number).c_str()) != INVALID_FILE_ATTRIBUTES; }))
        << "Shot-" << number;
  }

  // The tray menu opened at its icon, then "Recent shots", above About and Quit at its foot: its
  // first file is chosen.
  static void OpenRecentShots(HWND main) {
    PostTrayRightClick(main);
    ASSERT_NE(WaitForPopupMenu(), nullptr);
    // The third item from the top: Settings, Mode, Recent shots.
    PressKeys({VK_DOWN, VK_DOWN, VK_DOWN, VK_RIGHT});
  }

  // The file at `place` (0 the newest) of the recent shots, as its "Copy the path" puts it on the
  // clipboard; empty when nothing comes.
  static std::wstring CopiedPathAt(HWND main, int place) {
    ClearClipboard();
    OpenRecentShots(main);
    for (int i = 0; i < place; ++i) PressKeys({VK_DOWN});
    // Its submenu: Open, Open the folder, Copy the picture, Copy the path.
    PressKeys({VK_RIGHT, VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN});
    std::wstring text;
    WaitUntil([&] {
      const auto bytes = ClipboardBytes(CF_UNICODETEXT);
      text.assign(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / sizeof(wchar_t));
      text = text.substr(0, text.find(L'\0'));
      return !text.empty();
    });
    return text;
  }

  // What the stand-in program was started with, once it has written it down.
  std::vector<std::wstring> RecordedArguments() const {
    if (!WaitUntil([&] { return GetFileAttributesW(record.c_str()) != INVALID_FILE_ATTRIBUTES; }, 20s)) return {};
    const auto bytes = ReadFileBytes(record);
    std::wstring text(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / sizeof(wchar_t));
    std::vector<std::wstring> arguments;
    for (size_t start = 0, end; (end = text.find(L'\n', start)) != std::wstring::npos; start = end + 1) {
      arguments.push_back(text.substr(start, end - start));
    }
    return arguments;
  }

  TempDirectory folder;
  TempDirectory records;
  const std::wstring record = records.Path() + L"\\arguments.txt";
};

TEST_F(RecentShots, ThreeShotsAreListedNewestFirstAndTheFirstOpensWithTheProgramOfItsKind) {
  const std::wstring helper = PathBesideThisProgram(L"record_arguments.exe");
  FileAssociation association(L".bmp", L"\"" + helper + L"\" \"%1\"");
  Program program;
  HWND main = program.ReadyMainWindow();
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(WaitUntil([&] { return TrayIconRegistered(main, TRAY_ICON_ID); }));
  for (int number = 1; number <= 3; ++number) Shoot(number);

  for (int place = 0; place < 3; ++place) {
    SCOPED_TRACE(place);
    EXPECT_EQ(CopiedPathAt(main, place), PathOf(3 - place));
  }

  // A click on the newest: its submenu opens on its bold first item, Open.
  OpenRecentShots(main);
  PressKeys({VK_RIGHT, VK_RETURN});
  EXPECT_EQ(RecordedArguments(), std::vector<std::wstring>{PathOf(3)});
}

TEST_F(RecentShots, TheListOutlivesARestartAndAFileDeletedByHandIsGreyedUntilTheNextShot) {
  {
    Program program;
    HWND main = program.ReadyMainWindow();
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return TrayIconRegistered(main, TRAY_ICON_ID); }));
    for (int number = 1; number <= 3; ++number) Shoot(number);
    // Quit from the tray menu, its last item.
    PostTrayRightClick(main);
    ASSERT_NE(WaitForPopupMenu(), nullptr);
    PressKeys({VK_UP, VK_RETURN});
    ASSERT_EQ(program.WaitForExit(), std::optional<DWORD>(0));
  }
  ASSERT_TRUE(DeleteFileW(PathOf(3).c_str()));

  Program program;
  HWND main = program.ReadyMainWindow();
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(WaitUntil([&] { return TrayIconRegistered(main, TRAY_ICON_ID); }));
  // The deleted file keeps the first place, greyed: Right does not open it, so Down reaches the
  // second file, whose "Copy the path" gives Shot-2. Had it been dropped, the second would be
  // Shot-1; had it opened, the keys would have gone to its own submenu.
  ClearClipboard();
  OpenRecentShots(main);
  PressKeys({VK_RIGHT, VK_DOWN, VK_RIGHT, VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN});
  EXPECT_TRUE(WaitUntil([&] {
    const auto bytes = ClipboardBytes(CF_UNICODETEXT);
    return std::wstring(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / sizeof(wchar_t))
               .starts_with(PathOf(2) + L'\0');
  })) << "the deleted file is not greyed in the first place";

  // The next shot drops it.
  Shoot(4);
  EXPECT_EQ(CopiedPathAt(main, 0), PathOf(4));
  EXPECT_EQ(CopiedPathAt(main, 1), PathOf(2));
  EXPECT_EQ(CopiedPathAt(main, 2), PathOf(1));
}

TEST_F(RecentShots, OpenTheFolderShowsTheFolderOfTheFile) {
  const std::wstring name = folder.Path().substr(folder.Path().find_last_of(L'\\') + 1);
  ASSERT_TRUE(FolderWindows(name).empty());
  Program program;
  HWND main = program.ReadyMainWindow();
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(WaitUntil([&] { return TrayIconRegistered(main, TRAY_ICON_ID); }));
  Shoot(1);
  OpenRecentShots(main);
  PressKeys({VK_RIGHT, VK_DOWN, VK_RETURN});  // Open, Open the folder
  // A shell that starts for the first time in a fresh prefix takes a while.
  EXPECT_TRUE(WaitUntil([&] { return !FolderWindows(name).empty(); }, 40s));
  for (HWND window : FolderWindows(name)) PostMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_TRUE(WaitUntil([&] { return FolderWindows(name).empty(); }));
}

// "Copy the picture" reads the file back: the clipboard has its pixels. A file that is no picture
// any more is said so, with its path.
TEST_F(RecentShots, CopyThePictureReadsTheFileBackOrSaysItCannot) {
  PatternWindow screen;
  Program program;
  HWND main = program.ReadyMainWindow();
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(WaitUntil([&] { return TrayIconRegistered(main, TRAY_ICON_ID); }));
  Shoot(1);
  std::optional<Picture> written;
  ASSERT_TRUE(WaitUntil([&] { return (written = ReadPicture(PathOf(1))).has_value(); }));

  ClearClipboard();
  OpenRecentShots(main);
  PressKeys({VK_RIGHT, VK_DOWN, VK_DOWN, VK_RETURN});  // Open, Open the folder, Copy the picture
  Picture copied;
  EXPECT_TRUE(WaitUntil([&] { return (copied = ClipboardPicture()).width > 0; }));
  EXPECT_EQ(copied.width, written->width);
  EXPECT_EQ(copied.height, written->height);
  EXPECT_EQ(copied.pixels, written->pixels);

  WriteFileBytes(PathOf(1), {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'});
  OpenRecentShots(main);
  PressKeys({VK_RIGHT, VK_DOWN, VK_DOWN, VK_RETURN});
  HWND message = program.WaitForMessageBox();
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(MessageBoxText(message), ProgramText(993) + PathOf(1) + ProgramText(994));
  Answer(message, IDOK);
}

// "Edit" opens the file in the editor, as a picture opened from the tray is; with nothing drawn,
// Esc closes it without a question.
TEST_F(RecentShots, EditOpensTheFileInTheEditor) {
  PatternWindow screen;
  Program program;
  HWND main = program.ReadyMainWindow();
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(WaitUntil([&] { return TrayIconRegistered(main, TRAY_ICON_ID); }));
  Shoot(1);
  ASSERT_TRUE(WaitUntil([&] { return ReadPicture(PathOf(1)).has_value(); }));

  OpenRecentShots(main);
  PressKeys({VK_RIGHT, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN});  // ..., Copy the path, Edit
  const auto editor = [&] { return program.ShownWindow(TESSELLUM_EDITOR_WINDOW_CLASS); };
  ASSERT_TRUE(WaitUntil([&] { return editor() != nullptr && GetForegroundWindow() == editor(); }));
  PressKeys({VK_ESCAPE});
  EXPECT_TRUE(WaitUntil([&] { return editor() == nullptr; }));
  EXPECT_EQ(program.WaitForMessageBox(1s), nullptr);
}

}  // namespace
}  // namespace e2e
