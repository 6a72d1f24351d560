// The manual mode: a shot waits on the preview page and is saved through the save dialog.
#include <gtest/gtest.h>

#include "driver.h"
#include "resource.h"

namespace e2e {
namespace {

using ManualSaveTest = CleanSettingsTest;

TEST_F(ManualSaveTest, TheWaitingShotIsSavedUnderTheNameTheUserGives) {
  TempDirectory folder;
  registry::WriteNumber(L"WorkMode", 0);
  registry::WriteNumber(L"LastSaveFormat", 1);  // BMP
  registry::WriteNumber(L"TrayIconEnabled", 0);  // Wine shows tray icons in a window of their own
  PatternWindow screen;
  Program program(L"/screenshot_full");
  HWND main = program.MainWindow();
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(main) != FALSE; }));
  EXPECT_TRUE(program.Running());

  ClickButton(main, IDC_PNGBITBTN2);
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

}  // namespace
}  // namespace e2e
