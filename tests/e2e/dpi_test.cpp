// The program on a display set to 144 DPI, the most common laptop setting: the window grows with
// the DPI, every control stays inside it, and a shot keeps the screen's physical pixels; and at
// 192 DPI the dialogs stay on the screen.
#include <gtest/gtest.h>

#include "driver.h"
#include "resource.h"

namespace e2e {
namespace {

// The display's DPI as Windows stores it for the user, for the programs started meanwhile.
class DisplayDpi {
 public:
  explicit DisplayDpi(DWORD dpi) {
    RegSetKeyValueW(HKEY_CURRENT_USER, kKey, L"LogPixels", REG_DWORD, &dpi, sizeof dpi);
  }
  ~DisplayDpi() { RegDeleteKeyValueW(HKEY_CURRENT_USER, kKey, L"LogPixels"); }

 private:
  static constexpr const wchar_t* kKey = L"Control Panel\\Desktop";
};

class HighDpi : public ::testing::Test {
 protected:
  void SetUp() override { registry::DeleteSettings(); }
  void TearDown() override { registry::DeleteSettings(); }

  // Read before the DPI changes, by this process that started at 96 DPI.
  const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
  const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
  TempDirectory folder;
};

TEST_F(HighDpi, AFullScreenShotKeepsTheScreensPhysicalPixels) {
  registry::WriteNumber(L"WorkMode", 1);
  registry::WriteText(L"DirAutosave", folder.Path());
  registry::WriteText(L"NameAutosave", L"Shot-");
  registry::WriteNumber(L"NumberAutosave", 1);
  registry::WriteNumber(L"FNameFormatAutosave", 2);
  registry::WriteNumber(L"GraphFormatAutosave", 2);
  PatternWindow screen;
  DisplayDpi dpi(144);
  Program program(L"/screenshot_full");
  ASSERT_EQ(program.WaitForExit(), std::optional<DWORD>(0));

  ASSERT_EQ(folder.Files(), std::vector<std::wstring>{L"Shot-1.png"});
  auto picture = ReadPicture(folder.Path() + L"\\Shot-1.png");
  ASSERT_TRUE(picture.has_value());
  ASSERT_EQ(picture->width, screenWidth);
  ASSERT_EQ(picture->height, screenHeight);
  int wrong = 0;
  for (int y = 0; y < picture->height; ++y) {
    for (int x = 0; x < picture->width; ++x) wrong += picture->At(x, y) != PatternWindow::ColourAt(x, y);
  }
  EXPECT_EQ(wrong, 0) << "the shot was scaled";
}

TEST_F(HighDpi, TheWindowGrowsWithTheDpiAndHoldsItsControls) {
  auto clientOf = [](HWND window) {
    RECT client;
    GetClientRect(window, &client);
    return client;
  };
  RECT atDefault;
  {
    Program program(L"/open_settings");
    HWND main = ShownMainWindow(program);
    ASSERT_NE(main, nullptr);
    atDefault = clientOf(main);
  }
  DisplayDpi dpi(144);
  Program program(L"/open_settings");
  HWND main = ShownMainWindow(program);
  ASSERT_NE(main, nullptr);
  const RECT client = clientOf(main);
  EXPECT_GE(client.right, atDefault.right * 3 / 2 - 2);
  EXPECT_GE(client.bottom, atDefault.bottom * 3 / 2 - 2);
  for (HWND child = GetWindow(main, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (!IsWindowVisible(child)) continue;
    RECT rect;
    GetWindowRect(child, &rect);
    MapWindowPoints(nullptr, main, reinterpret_cast<POINT*>(&rect), 2);
    EXPECT_TRUE(rect.left >= 0 && rect.top >= 0 && rect.right <= client.right && rect.bottom <= client.bottom)
        << "control " << GetDlgCtrlID(child) << " leaves the window";
  }
}

// The file dialogs grow once shown at a high DPI: they still end up inside the work area, even
// centred on a window at the screen's right edge.
TEST_F(HighDpi, TheExportDialogStaysInsideTheWorkArea) {
  registry::WriteNumber(L"Coordinates", 1);
  registry::WriteNumber(L"Left", static_cast<DWORD>(screenWidth - 700));
  registry::WriteNumber(L"Top", 100);
  DisplayDpi dpi(192);
  Program program(L"/open_settings");
  HWND main = ShownMainWindow(program);
  ASSERT_NE(main, nullptr);
  ClickPageButton(main, IDC_EXPORT_SETTINGS);  // the window reaches past the screen: no mouse there
  HWND dialog = program.WaitForFileDialog();
  ASSERT_NE(dialog, nullptr);
  ExpectInsideWorkArea(dialog);
  PressKeys({VK_ESCAPE});
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }));
}

// The save dialog is kept inside its monitor, narrower than the system laid it out at a high
// DPI: its preview pane still lies inside it, beside the file name. At 192 DPI the system's
// controls leave it no useful room on the 1280-pixel test screen, and it may not be shown at all.
class SaveDialogAtHighDpi : public HighDpi, public ::testing::WithParamInterface<DWORD> {};

TEST_P(SaveDialogAtHighDpi, ThePreviewPaneLiesInsideTheDialog) {
  constexpr int kPreviewPane = 1101;  // the pane's control id in the program
  registry::WriteNumber(L"WorkMode", 0);
  registry::WriteNumber(L"TrayIconEnabled", 0);
  DisplayDpi dpi(GetParam());
  Program program(L"/screenshot_full");
  HWND dialog = program.OpenSaveDialogFromPreview();
  ASSERT_NE(dialog, nullptr);

  auto paneOf = [&] {
    HWND found = nullptr;
    EnumChildWindows(
        dialog,
        [](HWND window, LPARAM out) {
          if (GetDlgCtrlID(window) != kPreviewPane || !IsWindowVisible(window)) return TRUE;
          *reinterpret_cast<HWND*>(out) = window;
          return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
  };
  RECT client{}, pane{}, name{};
  auto inside = [&] {
    HWND shown = paneOf();
    if (!shown) return false;
    GetClientRect(dialog, &client);
    MapWindowPoints(dialog, nullptr, reinterpret_cast<POINT*>(&client), 2);
    GetWindowRect(shown, &pane);
    GetWindowRect(GetDlgItem(dialog, 0x47C), &name);  // the file name box, cmb13
    return pane.left >= client.left && pane.top >= client.top && pane.right <= client.right &&
           pane.bottom <= client.bottom;
  };
  WaitUntil(inside, 5s);
  if (paneOf() || GetParam() <= 144) {
    EXPECT_TRUE(inside()) << "pane " << pane.left << "-" << pane.right << ", dialog " << client.left << "-"
                          << client.right;
    EXPECT_GE(pane.left, name.right) << "beside the file name, not over it";
    EXPECT_GT(pane.right - pane.left, 80);
  }
  ExpectInsideWorkArea(dialog);
  PressKeys({VK_ESCAPE});
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }));
}

INSTANTIATE_TEST_SUITE_P(E2e, SaveDialogAtHighDpi, ::testing::Values(144, 192),
                         [](const auto& info) { return std::to_string(info.param) + "Dpi"; });

}  // namespace
}  // namespace e2e
