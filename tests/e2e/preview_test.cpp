// Work mode 0: the shot waits on the preview page, and View opens it in the viewer.
#include <gtest/gtest.h>

#include <optional>

#include "driver.h"
#include "resource.h"

namespace e2e {
namespace {

using PreviewTest = CleanSettingsTest;

std::wstring Header(HWND main) { return WindowText(GetDlgItem(main, IDC_HEADER_BAR)); }

RECT Bounds(HWND window) {
  RECT r;
  GetWindowRect(window, &r);
  return r;
}

bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The program's viewer window, once it is shown.
HWND WaitForViewer(const Program& program) {
  HWND found = nullptr;
  WaitUntil([&] {
    for (HWND window : program.Windows(TESSELLUM_VIEWER_WINDOW_CLASS)) {
      if (IsWindowVisible(window)) found = window;
    }
    return found != nullptr;
  });
  return found;
}

// The preview page as a shot in work mode 0 leaves it.
void ExpectPreviewPage(HWND main) {
  EXPECT_EQ(Header(main), L"Tessellum - " + ProgramText(10));
  EXPECT_TRUE(IsWindowVisible(GetDlgItem(main, IDC_PREVIEW_PICTURE)));
  EXPECT_TRUE(IsWindowVisible(GetDlgItem(main, IDC_PREVIEW_VIEW_BUTTON)));
  EXPECT_TRUE(IsWindowVisible(GetDlgItem(main, IDC_PREVIEW_SAVE_BUTTON)));
  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(main, IDC_PREVIEW_PAGE_BUTTON)));
  RECT box;
  GetClientRect(GetDlgItem(main, IDC_PREVIEW_PICTURE), &box);
  EXPECT_EQ(box.right, 372);
  EXPECT_EQ(box.bottom, 256);
}

// Whether the screen shows, at `origin`, the pattern of the shot's area pixel for pixel.
bool ShowsShot(POINT origin, const RECT& shot) {
  const int width = shot.right - shot.left;
  const int height = shot.bottom - shot.top;
  Picture shown = ScreenPicture({origin.x, origin.y, origin.x + width, origin.y + height});
  return shown.Mismatches([&](int x, int y) {
    return PatternWindow::ColourAt(shot.left + x, shot.top + y);
  }) == 0;
}

TEST_F(PreviewTest, AFullScreenShotWaitsOnThePreviewPageAndViewShowsItOverTheWorkArea) {
  registry::WriteNumber(L"WorkMode", 0);
  std::optional<PatternWindow> pattern(std::in_place);
  Program program(L"/screenshot_full");
  HWND main = program.MainWindow();
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(main) != FALSE; }));
  pattern.reset();
  ExpectPreviewPage(main);
  // In work mode 0 a run for one shot goes on.
  WaitUntil([] { return false; }, 500ms);
  EXPECT_TRUE(program.Running());

  ClickButton(main, IDC_PREVIEW_VIEW_BUTTON);
  HWND viewer = WaitForViewer(program);
  ASSERT_NE(viewer, nullptr);
  RECT workArea;
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
  EXPECT_TRUE(SameRect(Bounds(viewer), workArea));
  EXPECT_TRUE(WaitUntil([&] { return WindowText(viewer) == L"Tessellum - " + ProgramText(600); }));

  // While the viewer is open, the hotkeys do nothing: Shift+PrintScreen would show the settings.
  PressCombination({VK_SHIFT}, VK_SNAPSHOT);
  WaitUntil([] { return false; }, 500ms);
  EXPECT_EQ(Header(main), L"Tessellum - " + ProgramText(10));
  EXPECT_TRUE(IsWindowVisible(viewer));
}

TEST_F(PreviewTest, ViewShowsAWindowShotPixelForPixelAndSwitchesToFullScreenAndBack) {
  registry::WriteNumber(L"WorkMode", 0);
  registry::WriteNumber(L"CopyImageToClipboard", 0);
  Program program;
  HWND main = program.ReadyMainWindow();
  ASSERT_NE(main, nullptr);

  // A 200 x 100 window in front, taken by Alt+PrintScreen.
  const RECT shot{100, 80, 300, 180};
  {
    PatternWindow window(shot);
    SetForegroundWindow(window.Handle());
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == window.Handle(); }));
    PressCombination({VK_MENU}, VK_SNAPSHOT);
    ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(main) != FALSE; }));
  }
  ExpectPreviewPage(main);
  // Smaller than the box, the shot is shown at its own size in the middle of it.
  POINT inBox{(372 - 200) / 2, (256 - 100) / 2};
  ClientToScreen(GetDlgItem(main, IDC_PREVIEW_PICTURE), &inBox);
  EXPECT_TRUE(WaitUntil([&] { return ShowsShot(inBox, shot); }, 5s));

  ClickButton(main, IDC_PREVIEW_VIEW_BUTTON);
  HWND viewer = WaitForViewer(program);
  ASSERT_NE(viewer, nullptr);
  RECT client;
  GetClientRect(viewer, &client);
  EXPECT_EQ(client.right, 200);
  EXPECT_EQ(client.bottom, 100);
  POINT origin{0, 0};
  ClientToScreen(viewer, &origin);
  EXPECT_TRUE(WaitUntil([&] { return ShowsShot(origin, shot); }, 5s));

  // Pressing View again changes nothing.
  const RECT normal = Bounds(viewer);
  ClickButton(main, IDC_PREVIEW_VIEW_BUTTON);
  WaitUntil([] { return false; }, 300ms);
  EXPECT_TRUE(SameRect(Bounds(viewer), normal));

  // Alt+Enter: full screen, and back to the same place and size.
  SetForegroundWindow(viewer);
  ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == viewer; }));
  const RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  PressCombination({VK_MENU}, VK_RETURN);
  EXPECT_TRUE(WaitUntil([&] { return SameRect(Bounds(viewer), screen); }));
  PressCombination({VK_MENU}, VK_RETURN);
  EXPECT_TRUE(WaitUntil([&] { return SameRect(Bounds(viewer), normal); }));

  // Esc closes the viewer; the shot still waits on the preview page.
  PressKeys({VK_ESCAPE});
  EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(viewer); }));
  EXPECT_TRUE(IsWindowVisible(main));
  ExpectPreviewPage(main);
}

}  // namespace
}  // namespace e2e
