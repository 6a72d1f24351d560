// The manual mode: a shot waits on the preview page and is saved through the save dialog.
#include <gtest/gtest.h>

#include <algorithm>

#include "driver.h"
#include "resource.h"

namespace e2e {
namespace {

using ManualSaveTest = CleanSettingsTest;

TEST_F(ManualSaveTest, TheWaitingShotIsSavedUnderTheNameTheUserGives) {
  TempDirectory folder;
  registry::WriteNumber(L"WorkMode", 0);
  registry::WriteNumber(L"LastSaveFormat", 1);  // BMP, as the last save was
  registry::WriteText(L"LastSavePath", folder.Path() + L"\\earlier.bmp");
  registry::WriteNumber(L"TrayIconEnabled", 0);  // Wine shows tray icons in a window of their own
  PatternWindow screen;
  Program program(L"/screenshot_full");
  HWND main = program.MainWindow();
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(main) != FALSE; }));
  EXPECT_TRUE(program.Running());

  ClickButton(main, IDC_PREVIEW_SAVE_BUTTON);
  HWND dialog = program.WaitForFileDialog();
  ASSERT_NE(dialog, nullptr);
  const std::wstring path = folder.Path() + L"\\shot";
  ChooseFile(dialog, path);

  EXPECT_TRUE(WaitUntil([&] { return folder.Files() == std::vector<std::wstring>{L"shot.bmp"}; }));
  std::optional<Picture> picture;
  // The file is complete once the move put it in place; reading may still meet the writer's share.
  WaitUntil([&] { return (picture = ReadBmp(ReadFileBytes(path + L".bmp"))).has_value(); }, 5s);
  ASSERT_TRUE(picture.has_value()) << ReadFileBytes(path + L".bmp").size();
  EXPECT_EQ(picture->Mismatches(PatternWindow::ColourAt), 0);
  EXPECT_TRUE(program.Running());  // the manual mode keeps the program
}

// The preview page's shot, saved through the dialog as the user names it: the dialog once it is
// open, and the file once it is in place.
class ManualSaveAs : public ManualSaveTest {
 protected:
  HWND OpenSaveDialog(Program& program) {
    HWND main = program.MainWindow();
    if (!main || !WaitUntil([&] { return IsWindowVisible(main) != FALSE; })) return nullptr;
    ClickButton(main, IDC_PREVIEW_SAVE_BUTTON);
    return program.WaitForFileDialog();
  }
  static bool IsPng(const std::vector<std::uint8_t>& bytes) {
    const std::vector<std::uint8_t> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return bytes.size() > signature.size() && std::equal(signature.begin(), signature.end(), bytes.begin());
  }
  TempDirectory folder;
};

// With BMP chosen in the list, a name typed with ".png" is saved as a PNG, as the system's own
// programs take a typed extension.
TEST_F(ManualSaveAs, ATypedPngExtensionChoosesPngOverTheChosenType) {
  registry::WriteNumber(L"WorkMode", 0);
  registry::WriteNumber(L"LastSaveFormat", 1);  // BMP, as the last save was
  registry::WriteText(L"LastSavePath", folder.Path() + L"\\earlier.bmp");
  registry::WriteNumber(L"TrayIconEnabled", 0);
  PatternWindow screen;
  Program program(L"/screenshot_full");
  HWND dialog = OpenSaveDialog(program);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(SendMessageW(GetDlgItem(dialog, 0x470), CB_GETCURSEL, 0, 0), 0) << "BMP chosen";  // cmb1
  ChooseFile(dialog, folder.Path() + L"\\t1.png");

  const std::wstring path = folder.Path() + L"\\t1.png";
  ASSERT_TRUE(WaitUntil([&] { return folder.Files() == std::vector<std::wstring>{L"t1.png"}; }));
  std::optional<Picture> picture;
  WaitUntil([&] { return (picture = ReadPicture(path)).has_value(); }, 5s);
  EXPECT_TRUE(IsPng(ReadFileBytes(path))) << "a PNG's signature";
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(picture->Mismatches(PatternWindow::ColourAt), 0);
}

// No save made yet: the dialog opens in the autosave folder with PNG chosen, so that a bare name
// lands there as a PNG.
TEST_F(ManualSaveAs, TheFirstSaveOpensInTheAutosaveFolderWithPngChosen) {
  registry::WriteNumber(L"WorkMode", 0);
  registry::WriteNumber(L"TrayIconEnabled", 0);
  registry::WriteText(L"DirAutosave", folder.Path());
  PatternWindow screen;
  Program program(L"/screenshot_full");
  HWND dialog = OpenSaveDialog(program);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(SendMessageW(GetDlgItem(dialog, 0x470), CB_GETCURSEL, 0, 0), 2) << "the third type, PNG";  // cmb1
  ChooseFile(dialog, L"first");

  const std::wstring path = folder.Path() + L"\\first.png";
  ASSERT_TRUE(WaitUntil([&] { return folder.Files() == std::vector<std::wstring>{L"first.png"}; }));
  std::optional<Picture> picture;
  WaitUntil([&] { return (picture = ReadPicture(path)).has_value(); }, 5s);
  EXPECT_TRUE(IsPng(ReadFileBytes(path)));
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(picture->Mismatches(PatternWindow::ColourAt), 0);
}

// The shot is written off the window's thread; a write that fails comes back as the save error,
// and the dialog offers the same shot again.
TEST_F(ManualSaveTest, AReadOnlyFileIsReportedAndTheDialogOffersTheShotAgain) {
  TempDirectory folder;
  const std::wstring locked = folder.Path() + L"\\shot.bmp";
  WriteFileBytes(locked, {'o', 'l', 'd'});
  SetFileAttributesW(locked.c_str(), FILE_ATTRIBUTE_READONLY);
  registry::WriteNumber(L"WorkMode", 0);
  registry::WriteNumber(L"LastSaveFormat", 1);  // BMP, as the last save was
  registry::WriteText(L"LastSavePath", folder.Path() + L"\\earlier.bmp");
  registry::WriteNumber(L"TrayIconEnabled", 0);
  PatternWindow screen;
  Program program(L"/screenshot_full");
  HWND main = program.MainWindow();
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(main) != FALSE; }));

  ClickButton(main, IDC_PREVIEW_SAVE_BUTTON);
  HWND dialog = program.WaitForFileDialog();
  ASSERT_NE(dialog, nullptr);
  ChooseFile(dialog, folder.Path() + L"\\shot");
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }));
  HWND box = program.WaitForMessageBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(MessageBoxText(box), locked + ProgramText(800));
  Answer(box, IDYES);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(box); }));
  box = program.WaitForMessageBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(MessageBoxText(box), ProgramText(840) + locked + ProgramText(841));
  Answer(box, IDOK);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(box); }));

  dialog = program.WaitForFileDialog();
  ASSERT_NE(dialog, nullptr);
  ChooseFile(dialog, folder.Path() + L"\\other");
  const std::wstring other = folder.Path() + L"\\other.bmp";
  std::optional<Picture> picture;
  WaitUntil([&] { return (picture = ReadBmp(ReadFileBytes(other))).has_value(); });
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(picture->Mismatches(PatternWindow::ColourAt), 0);
  EXPECT_EQ(ReadFileBytes(locked), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
  EXPECT_EQ(folder.Files(), (std::vector<std::wstring>{L"other.bmp", L"shot.bmp"})) << "no temporary file is left";
  EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(main); })) << "the saved shot's preview page closes";
  SetFileAttributesW(locked.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// The save dialog opens wholly on the screen, centred on the main window, and so does the question
// the Quit button asks; Escape leaves both without a change.
TEST_F(ManualSaveTest, DialogsOpenCentredOnTheWindowInsideTheWorkArea) {
  registry::WriteNumber(L"WorkMode", 0);
  registry::WriteNumber(L"TrayIconEnabled", 0);
  Program program(L"/screenshot_full");
  HWND main = program.MainWindow();
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(main) != FALSE; }));
  RECT workArea;
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
  auto expectPlaced = [&](HWND dialog, const char* what) {
    RECT rect, window;
    GetWindowRect(dialog, &rect);
    GetWindowRect(main, &window);
    EXPECT_TRUE(rect.left >= workArea.left && rect.top >= workArea.top && rect.right <= workArea.right &&
                rect.bottom <= workArea.bottom)
        << what << " leaves the work area";
    EXPECT_LE(rect.right - rect.left, (workArea.right - workArea.left) * 9 / 10) << what;
    // Centred where the screen leaves room for it.
    if (rect.left > workArea.left && rect.right < workArea.right) {
      EXPECT_NEAR((rect.left + rect.right) / 2, (window.left + window.right) / 2, 1) << what;
    }
    if (rect.top > workArea.top && rect.bottom < workArea.bottom) {
      EXPECT_NEAR((rect.top + rect.bottom) / 2, (window.top + window.bottom) / 2, 1) << what;
    }
  };

  ClickButton(main, IDC_PREVIEW_SAVE_BUTTON);
  HWND dialog = program.WaitForFileDialog();
  ASSERT_NE(dialog, nullptr);
  WaitUntil([] { return false; }, 300ms);
  expectPlaced(dialog, "the save dialog");
  PressKeys({VK_ESCAPE});
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }));

  ClickButton(main, IDC_QUIT_BUTTON);
  HWND question = program.WaitForMessageBox();
  ASSERT_NE(question, nullptr);
  expectPlaced(question, "the question to quit");
  Answer(question, IDNO);
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(question); }));
}

}  // namespace
}  // namespace e2e
