// The manual mode: a shot waits on the preview page and is saved through the save dialog.
#include <gtest/gtest.h>

#include "driver.h"
#include "resource.h"

namespace e2e {
namespace {

using ManualSaveTest = CleanSettingsTest;

// The program's save dialog, once shown: a dialog of its own that is not a message box.
HWND WaitForSaveDialog(const Program& program) {
  HWND found = nullptr;
  WaitUntil([&] {
    for (HWND hwnd : program.Windows(L"#32770")) {
      if (IsWindowVisible(hwnd) && WindowText(hwnd) != L"Tessellum") found = hwnd;
    }
    return found != nullptr;
  });
  return found;
}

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
  HWND dialog = WaitForSaveDialog(program);
  ASSERT_NE(dialog, nullptr);
  // The file name box of the system's save dialog.
  const std::wstring path = folder.Path() + L"\\shot";
  SetDlgItemTextW(dialog, 1148, path.c_str());
  SetDlgItemTextW(dialog, 1152, path.c_str());
  PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));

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
