// The shot on the clipboard with the copy on in the modes that also save: another program reads
// the very pixels of the file, after a series the last shot of it, and after Quit the shot still.
#include <gtest/gtest.h>

#include "driver.h"
#include "resource.h"

namespace e2e {
namespace {

class ClipboardCopyTest : public CleanSettingsTest {
 protected:
  void SetUp() override {
    CleanSettingsTest::SetUp();
    registry::WriteNumber(L"CopyImageToClipboard", 1);
    ClearClipboard();
  }

  // The shots of `kind` ("Autosave" or "Serial") go to the folder as BMP files numbered from
  // `name`0.
  void StoreNumberedBitmaps(const std::wstring& kind, const std::wstring& name) const {
    registry::WriteText(kind == L"Autosave" ? L"DirAutosave" : L"DirSaveSerial", folder.Path());
    registry::WriteNumber((L"GraphFormat" + kind).c_str(), 0);
    registry::WriteNumber((L"FNameFormat" + kind).c_str(), 2);
    registry::WriteText((L"Name" + kind).c_str(), name);
    registry::WriteNumber((L"Number" + kind).c_str(), 0);
  }

  // The BMP file `name` of the folder, once it is whole.
  Picture WrittenPicture(const std::wstring& name) const {
    std::optional<Picture> picture;
    WaitUntil([&] { return (picture = ReadBmp(ReadFileBytes(folder.Path() + L"\\" + name))).has_value(); }, 5s);
    return picture.value_or(Picture{});
  }

  // What another program pastes equals the file pixel for pixel.
  void ExpectClipboardHolds(const Picture& file) const {
    ASSERT_GT(file.width, 0) << "no whole file";
    Picture pasted = ClipboardPicture();
    EXPECT_EQ(pasted.width, file.width);
    EXPECT_EQ(pasted.height, file.height);
    EXPECT_TRUE(pasted.pixels == file.pixels);
  }

  TempDirectory folder;
  PatternWindow screen;
};

TEST_F(ClipboardCopyTest, AShotSavedFromThePreviewIsTheShotOnTheClipboard) {
  registry::WriteNumber(L"WorkMode", 0);
  registry::WriteNumber(L"LastSaveFormat", 1);  // BMP, as the last save was
  registry::WriteText(L"LastSavePath", folder.Path() + L"\\earlier.bmp");
  Program program(L"/screenshot_full");
  HWND main = program.MainWindow();
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(main) != FALSE; }));

  ClickButton(main, IDC_PREVIEW_SAVE_BUTTON);
  HWND dialog = program.WaitForFileDialog();
  ASSERT_NE(dialog, nullptr);
  ChooseFile(dialog, folder.Path() + L"\\shot");
  ASSERT_TRUE(WaitUntil([&] { return folder.Files() == std::vector<std::wstring>{L"shot.bmp"}; }));
  // The written shot has left the program's hands; the clipboard still has its pixels.
  ExpectClipboardHolds(WrittenPicture(L"shot.bmp"));
}

TEST_F(ClipboardCopyTest, AnAutosavedShotStaysOnTheClipboardAfterQuit) {
  registry::WriteNumber(L"WorkMode", 1);
  registry::WriteNumber(L"ConfirmationOnClose", 0);
  StoreNumberedBitmaps(L"Autosave", L"Shot-");
  Program program;
  HWND main = program.ReadyMainWindow();
  ASSERT_NE(main, nullptr);

  PressCombination({}, VK_SNAPSHOT);
  ASSERT_TRUE(WaitUntil([&] { return folder.Files() == std::vector<std::wstring>{L"Shot-0.bmp"}; }));
  // Nobody has pasted it yet: the window makes the bitmap before it goes.
  PostTrayEvent(main, WM_RBUTTONDOWN);
  ASSERT_NE(WaitForPopupMenu(), nullptr);
  PressKeys({VK_UP, VK_RETURN});  // Quit, the menu's last item
  ASSERT_EQ(program.WaitForExit(), std::optional<DWORD>(0));
  ExpectClipboardHolds(WrittenPicture(L"Shot-0.bmp"));
}

TEST_F(ClipboardCopyTest, AfterASeriesOfFiveTheClipboardHoldsTheFifthShot) {
  registry::WriteNumber(L"WorkMode", 2);
  StoreNumberedBitmaps(L"Serial", L"Ser-");
  registry::WriteNumber(L"ManualSerial", 0);
  registry::WriteNumber(L"QuantityOfScreenshots", 5);
  // A stamp with seconds, 1.2 s apart: every shot of the series differs from the one before.
  registry::WriteNumber(L"IntervalOfTime", 12);
  registry::WriteNumber(L"InscriptionEnabled", 1);
  registry::WriteNumber(L"EnableDateTime", 1);
  registry::WriteNumber(L"DateTimeFormat", 10);  // HH:MM:SS
  Program program;
  ASSERT_NE(program.ReadyMainWindow(), nullptr);

  PressCombination({}, VK_SNAPSHOT);
  ASSERT_TRUE(WaitUntil([&] { return folder.Files().size() >= 5; }, 20s));
  const Picture fifth = WrittenPicture(L"Ser-4.bmp");
  EXPECT_FALSE(fifth.pixels == WrittenPicture(L"Ser-3.bmp").pixels);
  ExpectClipboardHolds(fifth);
}

}  // namespace
}  // namespace e2e
