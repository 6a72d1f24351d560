// Captures a window painted with known colours and compares the pixels exactly.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>

#include "capture/win32/screen_capture.h"

namespace tessellum {
namespace {

constexpr COLORREF kQuadrants[4] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255),
                                    RGB(250, 200, 10)};
constexpr COLORREF kBackground = RGB(20, 40, 200);

// A borderless window whose four quadrants have their own colours, on top of everything.
class PatternWindow {
 public:
  PatternWindow(int x, int y, int width, int height, bool quadrants)
      : width_(width), height_(height), quadrants_(quadrants) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = &PatternWindow::Proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"TessellumCapturePattern";
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    RegisterClassW(&wc);
    hwnd_ = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, wc.lpszClassName, L"pattern", WS_POPUP,
                            x, y, width, height, nullptr, nullptr, wc.hInstance, this);
    ShowWindow(hwnd_, SW_SHOWNOACTIVATE);
    UpdateWindow(hwnd_);
    Settle();
  }
  ~PatternWindow() { DestroyWindow(hwnd_); }

  HWND Handle() const { return hwnd_; }

  // Lets the window system show what was painted before the screen is read.
  static void Settle() {
    for (int i = 0; i < 20; ++i) {
      MSG message;
      while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
      GdiFlush();
      Sleep(25);
    }
  }

  COLORREF ExpectedAt(int x, int y) const {
    if (!quadrants_) return kBackground;
    return kQuadrants[(y < height_ / 2 ? 0 : 2) + (x < width_ / 2 ? 0 : 1)];
  }

 private:
  static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
      SetWindowLongPtrW(hwnd, GWLP_USERDATA,
                        reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
    }
    auto* self = reinterpret_cast<PatternWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (message == WM_PAINT && self) {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      for (int y = 0; y < self->height_; y += self->height_ / 2) {
        for (int x = 0; x < self->width_; x += self->width_ / 2) {
          HBRUSH brush = CreateSolidBrush(self->ExpectedAt(x, y));
          RECT r{x, y, x + self->width_ / 2, y + self->height_ / 2};
          FillRect(dc, &r, brush);
          DeleteObject(brush);
        }
      }
      EndPaint(hwnd, &ps);
      return 0;
    }
    if (message == WM_SETCURSOR) return TRUE;  // the test sets the cursor itself
    return DefWindowProcW(hwnd, message, wParam, lParam);
  }

  HWND hwnd_ = nullptr;
  int width_;
  int height_;
  bool quadrants_;
};

COLORREF PixelAt(const Image& image, int x, int y) {
  EXPECT_EQ(image.BitsPerPixel(), 32);
  const std::uint8_t* p = image.Row(y) + x * 4;
  return RGB(p[2], p[1], p[0]);
}

std::string Describe(COLORREF c) {
  return std::to_string(GetRValue(c)) + "," + std::to_string(GetGValue(c)) + "," +
         std::to_string(GetBValue(c));
}

// The pattern window's pixels as `image` shows them with its top left corner at (left, top) of
// the window: the number that differ, the first few reported.
int WrongPixels(const Image& image, int left, int top, const PatternWindow& window) {
  int wrong = 0;
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 64; ++x) {
      const COLORREF found = PixelAt(image, left + x, top + y);
      if (found != window.ExpectedAt(x, y) && wrong++ < 5) {
        ADD_FAILURE() << "pixel " << x << "," << y << " is " << Describe(found) << ", expected "
                      << Describe(window.ExpectedAt(x, y));
      }
    }
  }
  return wrong;
}

// On the caller's thread, as a run for one shot reads the screen; into memory made ahead, as a run
// asked for a whole-screen shot at its start reads it; and on the capture thread a run that stays
// starts, where a second shot takes the memory made ready after the first.
enum class CaptureWay { kCallersThread, kMemoryMadeAhead, kCaptureThread };
Rect PrimaryRect() { return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}; }
class ScreenCaptureThreads : public ::testing::TestWithParam<CaptureWay> {};

TEST_P(ScreenCaptureThreads, CopyTheRectangleExactly) {
  PatternWindow window(100, 80, 64, 48, true);
  GdiScreen screen;
  if (GetParam() == CaptureWay::kMemoryMadeAhead) {
    screen.PrepareFirstShot(PrimaryRect());
    Image first;
    ASSERT_TRUE(screen.CaptureScreenRect(PrimaryRect(), false, first));
    ASSERT_EQ(first.Width(), PrimaryRect().Width());
    EXPECT_EQ(WrongPixels(first, 100, 80, window), 0);
    // A series started afterwards still warms the thread up and reads on it.
    screen.StartCaptureThread(PrimaryRect());
  }
  if (GetParam() == CaptureWay::kCaptureThread) {
    screen.StartCaptureThread(PrimaryRect());
    Sleep(1000);  // its first copies are made meanwhile
    Image first;
    ASSERT_TRUE(screen.CaptureScreenRect(PrimaryRect(), false, first));
    EXPECT_EQ(first.Width(), PrimaryRect().Width());
  }
  Image image;
  ASSERT_TRUE(screen.CaptureScreenRect({100, 80, 164, 128}, false, image));
  ASSERT_EQ(image.Width(), 64);
  ASSERT_EQ(image.Height(), 48);
  EXPECT_TRUE(image.Palette().empty());  // a true-colour display has no palette
  EXPECT_EQ(WrongPixels(image, 0, 0, window), 0);
}

INSTANTIATE_TEST_SUITE_P(ScreenCapture, ScreenCaptureThreads,
                         ::testing::Values(CaptureWay::kCallersThread, CaptureWay::kMemoryMadeAhead,
                                           CaptureWay::kCaptureThread),
                         [](const auto& info) {
                           switch (info.param) {
                             case CaptureWay::kCallersThread: return "OnTheCallersThread";
                             case CaptureWay::kMemoryMadeAhead: return "IntoMemoryMadeAhead";
                             case CaptureWay::kCaptureThread: return "OnTheCaptureThread";
                           }
                           return "";
                         });

TEST(ScreenCapture, AnInnerRectangleStartsAtItsOwnCorner) {
  PatternWindow window(200, 200, 40, 40, true);
  GdiScreen screen;
  Image image;
  ASSERT_TRUE(screen.CaptureScreenRect({215, 215, 235, 235}, false, image));
  EXPECT_EQ(PixelAt(image, 0, 0), kQuadrants[0]);
  EXPECT_EQ(PixelAt(image, 19, 0), kQuadrants[1]);
  EXPECT_EQ(PixelAt(image, 0, 19), kQuadrants[2]);
  EXPECT_EQ(PixelAt(image, 19, 19), kQuadrants[3]);
}

TEST(ScreenCapture, AnEmptyRectangleLeavesTheImageAsItWas) {
  GdiScreen screen;
  Image image = Image::Allocate(2, 2, 32);
  EXPECT_FALSE(screen.CaptureScreenRect({10, 10, 10, 30}, false, image));
  EXPECT_EQ(image.Width(), 2);
}

// A monochrome cursor that is transparent except for a white 3 x 3 block around its hotspot at
// (5, 7), so that a cursor drawn without its hotspot offset shows up in the wrong place.
HCURSOR MakeProbeCursor() {
  const int size = GetSystemMetrics(SM_CXCURSOR);
  const int bytesPerRow = size / 8;
  std::vector<BYTE> andMask(static_cast<size_t>(bytesPerRow * size), 0xFF);
  std::vector<BYTE> xorMask(static_cast<size_t>(bytesPerRow * size), 0x00);
  for (int y = 6; y <= 8; ++y) {
    for (int x = 4; x <= 6; ++x) {
      andMask[static_cast<size_t>(y * bytesPerRow + x / 8)] &= static_cast<BYTE>(~(0x80 >> (x % 8)));
      xorMask[static_cast<size_t>(y * bytesPerRow + x / 8)] |= static_cast<BYTE>(0x80 >> (x % 8));
    }
  }
  return CreateCursor(GetModuleHandleW(nullptr), 5, 7, size, size, andMask.data(), xorMask.data());
}

TEST(ScreenCapture, DrawsTheCursorWithItsHotspotOnTheMousePosition) {
  PatternWindow window(300, 300, 60, 60, false);
  HCURSOR probe = MakeProbeCursor();
  ASSERT_NE(probe, nullptr);
  ASSERT_TRUE(SetCursorPos(330, 320));
  PatternWindow::Settle();
  SetCursor(probe);

  GdiScreen screen;
  Image with;
  ASSERT_TRUE(screen.CaptureScreenRect({300, 300, 360, 360}, true, with));
  // The mouse is at (30, 20) inside the rectangle: the white block is centred there.
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      EXPECT_EQ(PixelAt(with, 30 + dx, 20 + dy), RGB(255, 255, 255)) << dx << "," << dy;
    }
  }
  EXPECT_EQ(PixelAt(with, 30 + 2, 20), kBackground);
  EXPECT_EQ(PixelAt(with, 30, 20 + 2), kBackground);
  EXPECT_EQ(PixelAt(with, 30 + 5, 20 + 7), kBackground);  // where a cursor without offset would be

  Image without;
  ASSERT_TRUE(screen.CaptureScreenRect({300, 300, 360, 360}, false, without));
  EXPECT_EQ(PixelAt(without, 30, 20), kBackground);

  SetCursor(LoadCursorW(nullptr, IDC_ARROW));
  DestroyCursor(probe);
}

TEST(ScreenCapture, ACursorOutsideTheRectangleIsLeftOut) {
  PatternWindow window(300, 300, 60, 60, false);
  HCURSOR probe = MakeProbeCursor();
  ASSERT_TRUE(SetCursorPos(500, 500));
  PatternWindow::Settle();
  SetCursor(probe);
  GdiScreen screen;
  Image image;
  ASSERT_TRUE(screen.CaptureScreenRect({300, 300, 360, 360}, true, image));
  for (int y = 0; y < 60; ++y) {
    for (int x = 0; x < 60; ++x) ASSERT_EQ(PixelAt(image, x, y), kBackground) << x << "," << y;
  }
  SetCursor(LoadCursorW(nullptr, IDC_ARROW));
  DestroyCursor(probe);
}

}  // namespace
}  // namespace tessellum
