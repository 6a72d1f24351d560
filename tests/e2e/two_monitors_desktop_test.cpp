// The desktop the scenarios of several monitors run on is what they take it for: Windows reports
// both monitors where the layout puts them, and the screen shows what is painted on the second one
// at its virtual-screen coordinates, negative ones included.
#include <gtest/gtest.h>
#include <windows.h>

#include "driver.h"
#include "monitors.h"

namespace e2e {
namespace {

// Checks the desktop in two ways: by asking Windows for its metrics and monitor rectangles, and by
// painting coloured windows and reading pixels back from the screen. The first test needs no
// window and compares each answer with the layout the fixture supplies. The second puts one window
// in the middle of each monitor, waits for its colour to arrive, then probes around the edges of
// the one on the second monitor. Rectangles throughout are in virtual-screen coordinates, with
// right and bottom exclusive.
RECT VirtualScreen() {
  const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
  const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
  return {left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN), top + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

// A point on no monitor yields a null handle, the query fails, and the zeroed rectangle comes
// back, so a misplaced monitor shows up as a mismatch instead of being replaced by the nearest
// one.
RECT MonitorRectAt(POINT point) {
  MONITORINFO info{sizeof info};
  GetMonitorInfoW(MonitorFromPoint(point, MONITOR_DEFAULTTONULL), &info);
  return info.rcMonitor;
}

// Works for negative coordinates too: a span from -1280 to 0 gives -640.
POINT Middle(const RECT& rect) { return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}; }

// A topmost window of one colour over an area of the virtual screen.
class ColourWindow {
 public:
  ColourWindow(const RECT& area, COLORREF colour) : brush_(CreateSolidBrush(colour)) {
    WNDCLASSW wc{};
    // The lambda captures nothing, as a window procedure must be a plain function pointer, so each
    // window's brush travels in its user data.
    wc.lpfnWndProc = [](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
      if (message == WM_ERASEBKGND) {
        RECT client;
        GetClientRect(hwnd, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, reinterpret_cast<HBRUSH>(GetWindowLongPtrW(hwnd, GWLP_USERDATA)));
        // Nonzero says the background is done.
        return 1;
      }
      return DefWindowProcW(hwnd, message, wParam, lParam);
    };
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"TessellumE2EColour";
    // For a second window this fails because the class exists already, and creation uses the first
    // registration; that works because the procedure is the same and the colour belongs to the
    // window.
    RegisterClassW(&wc);
    hwnd_ = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, wc.lpszClassName, L"colour", WS_POPUP, area.left,
                            area.top, area.right - area.left, area.bottom - area.top, nullptr, nullptr, wc.hInstance,
                            nullptr);
    // The brush has to be in place before the window is shown, since erasing reads it.
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(brush_));
    ShowWindow(hwnd_, SW_SHOWNOACTIVATE);
    // Sends any pending paint straight to the procedure, without waiting for a message loop.
    UpdateWindow(hwnd_);
  }
  ~ColourWindow() {
    // The window goes first, as its procedure may use the brush while it lives.
    DestroyWindow(hwnd_);
    DeleteObject(brush_);
  }
  // A copy would destroy the same window and brush twice.
  ColourWindow(const ColourWindow&) = delete;
  ColourWindow& operator=(const ColourWindow&) = delete;
  HWND Handle() const { return hwnd_; }

 private:
  HBRUSH brush_;
  HWND hwnd_ = nullptr;
};

// What the whole screen shows at a virtual-screen point.
COLORREF ScreenPixel(POINT point) {
  HDC screen = GetDC(nullptr);
  const COLORREF colour = GetPixel(screen, point.x, point.y);
  ReleaseDC(nullptr, screen);
  return colour;
}

class TwoMonitorsDesktop : public TwoMonitorsTest {};

TEST_F(TwoMonitorsDesktop, WineReportsBothMonitorsWhereTheyAre) {
  const MonitorLayout& expected = Layout();
  const std::vector<ReportedMonitor> monitors = ReportedMonitors();
  ASSERT_EQ(monitors.size(), 2u);
  const ReportedMonitor* primary = nullptr;
  const ReportedMonitor* second = nullptr;
  // Two primaries, or none, leave one of the pointers null, which the next assertion catches.
  for (const ReportedMonitor& monitor : monitors) (monitor.primary ? primary : second) = &monitor;
  ASSERT_TRUE(primary && second) << "exactly one monitor should be the primary";
  EXPECT_EQ(RectText(primary->rect), RectText(expected.primary));
  EXPECT_EQ(RectText(second->rect), RectText(expected.second));
  EXPECT_EQ(RectText(VirtualScreen()), RectText(expected.virtualScreen));
  // The primary alone is what the old metrics describe.
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), expected.primary.right);
  // The primary's top left corner is the origin, so its bottom equals its height.
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), expected.primary.bottom);
  EXPECT_EQ(GetSystemMetrics(SM_CMONITORS), 2);
  // A point finds the monitor it is on.
  EXPECT_EQ(RectText(MonitorRectAt(Middle(expected.second))), RectText(expected.second));
  EXPECT_EQ(RectText(MonitorRectAt(Middle(expected.primary))), RectText(expected.primary));
  EXPECT_EQ(RectText(MonitorRectAt({expected.second.left, expected.second.top})), RectText(expected.second));
}

TEST_F(TwoMonitorsDesktop, TheScreenShowsWhatIsPaintedOnEitherMonitor) {
  const MonitorLayout& layout = Layout();
  const COLORREF secondColour = RGB(0x20, 0xC0, 0x60);
  const COLORREF primaryColour = RGB(0xD0, 0x30, 0x90);
  const POINT secondMiddle = Middle(layout.second);
  const POINT primaryMiddle = Middle(layout.primary);
  const RECT onSecond{secondMiddle.x - 100, secondMiddle.y - 100, secondMiddle.x + 100, secondMiddle.y + 100};
  const RECT onPrimary{primaryMiddle.x - 100, primaryMiddle.y - 100, primaryMiddle.x + 100, primaryMiddle.y + 100};
  ColourWindow second(onSecond, secondColour);
  ColourWindow primary(onPrimary, primaryColour);
  RECT placed;
  GetWindowRect(second.Handle(), &placed);
  ASSERT_EQ(RectText(placed), RectText(onSecond));
  EXPECT_EQ(MonitorFromWindow(second.Handle(), MONITOR_DEFAULTTONULL),
            MonitorFromPoint(secondMiddle, MONITOR_DEFAULTTONULL));

  // Painting may reach the screen late, so this polls; the probes below then read once.
  ASSERT_TRUE(WaitUntil([&] { return ScreenPixel(secondMiddle) == secondColour; }))
      << "the screen shows " << std::hex << ScreenPixel(secondMiddle) << " in the middle of the second monitor";
  // Its corners, and nothing of it a few pixels outside, so the screen is read unshifted and unscaled.
  for (POINT corner : {POINT{onSecond.left, onSecond.top}, POINT{onSecond.right - 1, onSecond.top},
                       POINT{onSecond.left, onSecond.bottom - 1}, POINT{onSecond.right - 1, onSecond.bottom - 1}}) {
    EXPECT_EQ(ScreenPixel(corner), secondColour) << corner.x << "," << corner.y;
  }
  // Each probe is the third pixel out: for a window from -740 to -540, x is -743 or -538.
  for (POINT outside : {POINT{onSecond.left - 3, secondMiddle.y}, POINT{secondMiddle.x, onSecond.top - 3},
                        POINT{onSecond.right + 2, secondMiddle.y}, POINT{secondMiddle.x, onSecond.bottom + 2}}) {
    EXPECT_NE(ScreenPixel(outside), secondColour) << outside.x << "," << outside.y;
  }
  EXPECT_TRUE(WaitUntil([&] { return ScreenPixel(primaryMiddle) == primaryColour; }))
      << "the screen shows " << std::hex << ScreenPixel(primaryMiddle) << " in the middle of the primary monitor";
}

}  // namespace
}  // namespace e2e
