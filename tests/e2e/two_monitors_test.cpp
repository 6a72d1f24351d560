// Shots and windows on a desktop of two monitors, the second at negative coordinates (left of the
// primary or above it): run on such a desktop only, and skipped elsewhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "driver.h"
#include "monitors.h"
#include "resource.h"

namespace e2e {
namespace {

POINT Middle(const RECT& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
bool Inside(const RECT& outer, const RECT& inner) {
  RECT both;
  return IntersectRect(&both, &outer, &inner) && EqualRect(&both, &inner);
}

// The monitor a window lies on (most of it).
RECT MonitorOfWindow(HWND window) {
  MONITORINFO info{sizeof info};
  GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &info);
  return info.rcMonitor;
}

// Whether the overlay shows the handle in the middle of the top edge of `area`: a click made it
// the selection (a window only pointed at is outlined without handles).
bool SelectionHandleShownAt(const RECT& area) {
  const int middle = (area.left - 1 + area.right) / 2;
  return ScreenPicture({middle, area.top - 3, middle + 1, area.top - 2}).pixels.front() == RGB(255, 255, 255);
}

// Every scenario saves BMP files automatically into a fresh folder, with the pattern over the
// whole desktop: each pixel of a shot can be told from where it was taken.
class TwoMonitors : public TwoMonitorsTest {
 protected:
  void SetUp() override {
    TwoMonitorsTest::SetUp();
    if (IsSkipped() || HasFailure()) return;
    registry::WriteBmpAutosave(folder_.Path());
    registry::WriteNumber(L"IncludeCursor", 0);
    registry::WriteNumber(L"TrayIconEnabled", 0);
    pattern_.emplace(Layout().virtualScreen);
  }

  // The one file written, once it is complete.
  std::optional<Picture> SavedPicture() {
    std::optional<Picture> picture;
    WaitUntil([&] {
      const std::vector<std::wstring> files = folder_.Files();
      return files.size() == 1 && (picture = ReadBmp(ReadFileBytes(folder_.Path() + L"\\" + files.front())));
    });
    return picture;
  }

  // Where on the desktop the picture was taken, found by its first pixels in the pattern, which
  // repeats, so the place nearest the one meant: a wrong size then says what was taken instead.
  std::string TakenFrom(const Picture& picture, const RECT& meant) {
    const RECT desktop = Layout().virtualScreen;
    const int probe = std::min(picture.width, 8);
    std::optional<POINT> nearest;
    auto distance = [&](POINT p) { return std::abs(p.x - meant.left) + std::abs(p.y - meant.top); };
    for (int top = desktop.top; top < desktop.bottom; ++top) {
      for (int left = desktop.left; left + probe <= desktop.right; ++left) {
        int x = 0;
        while (x < probe && picture.At(x, 0) == PatternWindow::ColourAt(left + x, top)) ++x;
        if (x == probe && (!nearest || distance({left, top}) < distance(*nearest))) nearest = POINT{left, top};
      }
    }
    if (!nearest) return "taken from nowhere on the pattern";
    return "taken from " +
           RectText({nearest->x, nearest->y, nearest->x + picture.width, nearest->y + picture.height});
  }

  // The picture holds the pattern of `area` where a monitor shows it, and black elsewhere.
  void ExpectDesktopOf(const Picture& picture, const RECT& area) {
    ASSERT_EQ(picture.width, area.right - area.left) << RectText(area) << ", " << TakenFrom(picture, area);
    ASSERT_EQ(picture.height, area.bottom - area.top) << RectText(area) << ", " << TakenFrom(picture, area);
    const int wrong = picture.Mismatches([&](int x, int y) {
      const POINT at{area.left + x, area.top + y};
      const bool shown = PtInRect(&Layout().primary, at) || PtInRect(&Layout().second, at);
      return shown ? PatternWindow::ColourAt(at.x, at.y) : RGB(0, 0, 0);
    });
    EXPECT_EQ(wrong, 0) << "of " << RectText(area);
  }

  TempDirectory folder_;
  std::optional<PatternWindow> pattern_;
};

// A run for one shot with each choice of what the full screen covers, the pointer on the second
// monitor: the primary, the pointer's monitor, or the whole desktop with its uncovered corner black.
TEST_F(TwoMonitors, EachFullScreenChoiceGivesItsRectanglePixelForPixel) {
  const POINT onSecond = Middle(Layout().second);
  ASSERT_TRUE(MoveMouse(onSecond.x, onSecond.y));
  const RECT expected[] = {Layout().primary, Layout().second, Layout().virtualScreen};
  for (DWORD choice = 0; choice < 3; ++choice) {
    SCOPED_TRACE("choice " + std::to_string(choice));
    registry::WriteNumber(L"FullScreenArea", choice);
    Program program(L"/screenshot_full");
    EXPECT_EQ(program.WaitForExit(), 0u);
    const std::optional<Picture> picture = SavedPicture();
    ASSERT_TRUE(picture.has_value());
    ExpectDesktopOf(*picture, expected[choice]);
    for (const std::wstring& file : folder_.Files()) DeleteFileW((folder_.Path() + L"\\" + file).c_str());
  }
}

// The choice on the Main page holds for the next PrintScreen at once, and is stored when the
// window closes.
TEST_F(TwoMonitors, TheChoiceOnTheMainPageTakesEffectAtOnce) {
  Program program(L"/open_settings");
  HWND main = ShownMainWindow(program);
  ASSERT_NE(main, nullptr);
  HWND choice = PageControl(main, IDC_FULL_SCREEN_AREA);
  ASSERT_NE(choice, nullptr);
  ASSERT_TRUE(OpenTabOf(main, choice));
  EXPECT_EQ(SendMessageW(choice, CB_GETCURSEL, 0, 0), 0);  // the primary monitor, by default
  ChooseListItem(choice, 2);
  RECT frame;
  GetWindowRect(main, &frame);
  PostMessageW(main, WM_CLOSE, 0, 0);
  EXPECT_TRUE(WaitUntil([&] { return registry::ReadNumber(L"FullScreenArea") == std::optional<DWORD>(2); }));
  // The window takes a moment to leave the display; the shot must not find it there.
  ASSERT_TRUE(WaitUntil([&] {
    const Picture seen = ScreenPicture(frame);
    return !IsWindowVisible(main) && seen.Mismatches([&](int x, int y) {
      return PatternWindow::ColourAt(frame.left + x, frame.top + y);
    }) == 0;
  }));

  PressCombination({}, VK_SNAPSHOT);
  const std::optional<Picture> picture = SavedPicture();
  ASSERT_TRUE(picture.has_value());
  ExpectDesktopOf(*picture, Layout().virtualScreen);
}

// Ctrl+PrintScreen freezes both monitors; a rectangle dragged across the seam between them is
// taken exactly, on both sides of it.
TEST_F(TwoMonitors, AnAreaDraggedAcrossTheSeamIsTakenExactly) {
  Program program;
  ASSERT_TRUE(WaitUntilStarted(program));
  PressCombination({VK_CONTROL}, VK_SNAPSHOT);
  HWND overlay = nullptr;
  ASSERT_TRUE(WaitUntil([&] {
    for (HWND hwnd : program.Windows(TESSELLUM_OVERLAY_WINDOW_CLASS)) {
      if (IsWindowVisible(hwnd) && GetForegroundWindow() == hwnd) overlay = hwnd;
    }
    return overlay != nullptr;
  }));
  RECT covered;
  GetWindowRect(overlay, &covered);
  EXPECT_TRUE(EqualRect(&covered, &Layout().virtualScreen)) << "the overlay covers " << RectText(covered);

  // Across the primary's left or top edge, as the second monitor lies.
  const bool left = Layout().second.left < 0;
  const RECT area = left ? RECT{-200, 300, 200, 501} : RECT{300, -200, 501, 200};
  DragMouse({area.left, area.top}, {area.right - 1, area.bottom - 1});
  WaitUntil([] { return false; }, 300ms);
  PressKeys({VK_RETURN});
  const std::optional<Picture> picture = SavedPicture();
  ASSERT_TRUE(picture.has_value());
  ExpectDesktopOf(*picture, area);
}

// Alt+PrintScreen on a window of the second monitor takes that window.
TEST_F(TwoMonitors, AnActiveWindowOnTheSecondMonitorIsTaken) {
  Program program;
  ASSERT_TRUE(WaitUntilStarted(program));
  const POINT middle = Middle(Layout().second);
  const RECT area{middle.x - 200, middle.y - 150, middle.x + 200, middle.y + 150};
  PatternWindow window(area);
  SetForegroundWindow(window.Handle());
  ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == window.Handle(); }));
  PressCombination({VK_MENU}, VK_SNAPSHOT);
  const std::optional<Picture> picture = SavedPicture();
  ASSERT_TRUE(picture.has_value());
  ExpectDesktopOf(*picture, area);
}

// On the area overlay, a window on the second monitor and one across the seam are each taken
// whole by one click.
TEST_F(TwoMonitors, OneClickOnTheOverlayTakesAWindowOnEitherMonitor) {
  const POINT middle = Middle(Layout().second);
  const bool left = Layout().second.left < 0;
  const RECT onSecond{middle.x - 200, middle.y - 150, middle.x + 201, middle.y + 151};
  const RECT acrossSeam = left ? RECT{-150, 400, 250, 650} : RECT{400, -150, 650, 250};
  for (const RECT& frame : {onSecond, acrossSeam}) {
    SCOPED_TRACE(RectText(frame));
    for (const std::wstring& file : folder_.Files()) DeleteFileW((folder_.Path() + L"\\" + file).c_str());
    PatternWindow window(frame);
    Program program;
    ASSERT_TRUE(WaitUntilStarted(program));
    PressCombination({VK_CONTROL}, VK_SNAPSHOT);
    ASSERT_TRUE(WaitUntil([&] {
      for (HWND hwnd : program.Windows(TESSELLUM_OVERLAY_WINDOW_CLASS)) {
        if (IsWindowVisible(hwnd) && GetForegroundWindow() == hwnd) return true;
      }
      return false;
    }));
    const POINT inside{frame.left + 20, frame.bottom - 20};
    DragMouse(inside, inside);
    EXPECT_TRUE(WaitUntil([&] { return SelectionHandleShownAt(frame); })) << "the click took no window";
    PressKeys({VK_RETURN});
    const std::optional<Picture> picture = SavedPicture();
    ASSERT_TRUE(picture.has_value());
    ExpectDesktopOf(*picture, frame);
  }
}

// In the manual mode a shot of the pointer's monitor opens its preview there, and so does the
// viewer; a question of the hidden program opens on the pointer's monitor too.
TEST_F(TwoMonitors, WindowsOpenOnTheMonitorOfTheShotOrThePointer) {
  registry::WriteNumber(L"WorkMode", 0);
  registry::WriteNumber(L"FullScreenArea", 1);
  registry::WriteNumber(L"TrayIconEnabled", 1);
  const POINT onSecond = Middle(Layout().second);
  ASSERT_TRUE(MoveMouse(onSecond.x, onSecond.y));
  Program program;
  ASSERT_TRUE(WaitUntilStarted(program));
  PressCombination({}, VK_SNAPSHOT);
  HWND main = ShownMainWindow(program);
  ASSERT_NE(main, nullptr);
  RECT frame;
  GetWindowRect(main, &frame);
  EXPECT_TRUE(Inside(Layout().second, frame)) << "the preview at " << RectText(frame);

  ClickButton(main, IDC_PREVIEW_VIEW_BUTTON);  // the preview page's "View"
  HWND viewer = nullptr;
  ASSERT_TRUE(WaitUntil([&] {
    for (HWND hwnd : program.Windows(TESSELLUM_VIEWER_WINDOW_CLASS)) {
      if (IsWindowVisible(hwnd)) viewer = hwnd;
    }
    return viewer != nullptr;
  }));
  const RECT viewerMonitor = MonitorOfWindow(viewer);
  EXPECT_TRUE(EqualRect(&viewerMonitor, &Layout().second)) << "the viewer on " << RectText(viewerMonitor);
  PressKeys({VK_ESCAPE});
  ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(viewer); }));
  PostMessageW(main, WM_CLOSE, 0, 0);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(main); }));

  // Quit from the tray menu while the window is hidden: the question opens where the pointer is.
  PostTrayRightClick(main);
  ASSERT_NE(WaitForPopupMenu(), nullptr);
  // A menu that has only just appeared may not take the keys yet (seen on a fresh prefix).
  WaitUntil([] { return false; }, 300ms);
  PressKeys({VK_UP, VK_RETURN});  // Quit, the menu's last item
  HWND box = program.WaitForMessageBox();
  ASSERT_NE(box, nullptr);
  GetWindowRect(box, &frame);
  EXPECT_TRUE(Inside(Layout().second, frame)) << "the question at " << RectText(frame);
  Answer(box, IDYES);
  EXPECT_EQ(program.WaitForExit(), std::optional<DWORD>(0));
}

}  // namespace
}  // namespace e2e
