// Windows painted through the off-screen buffer, read back from the screen.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "capture/win32/screen_capture.h"
#include "ui/buffered_paint.h"

namespace tessellum {
namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 48;

// A borderless window on top of everything whose left and right halves (in client coordinates)
// have their own colours, painted through ui::BufferedPaint.
class BufferedWindow {
 public:
  BufferedWindow(int x, int y, int width, int height, ui::BufferedPaint::Area area) : area_(area) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = &BufferedWindow::Proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"TessellumBufferedPaintTest";
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    RegisterClassW(&wc);
    hwnd_ = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, wc.lpszClassName, L"buffered",
                            WS_POPUP, x, y, width, height, nullptr, nullptr, wc.hInstance, this);
    ShowWindow(hwnd_, SW_SHOWNOACTIVATE);
    UpdateWindow(hwnd_);
  }
  ~BufferedWindow() { DestroyWindow(hwnd_); }

  HWND Handle() const { return hwnd_; }
  int Paints() const { return paints_; }
  bool HadDc() const { return hadDc_; }
  void SetColours(COLORREF left, COLORREF right) {
    left_ = left;
    right_ = right;
  }

 private:
  static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
      SetWindowLongPtrW(hwnd, GWLP_USERDATA,
                        reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
    }
    auto* self = reinterpret_cast<BufferedWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (message == WM_PAINT && self) {
      ui::BufferedPaint paint(hwnd, self->area_);
      self->hadDc_ = paint.Dc() != nullptr;
      ++self->paints_;
      // Drawn over the whole client, wider than what is painted: the buffer takes its part.
      RECT client;
      GetClientRect(hwnd, &client);
      RECT left = client;
      left.right = client.right / 2;
      RECT right = client;
      right.left = left.right;
      HBRUSH brush = CreateSolidBrush(self->left_);
      FillRect(paint.Dc(), &left, brush);
      DeleteObject(brush);
      brush = CreateSolidBrush(self->right_);
      FillRect(paint.Dc(), &right, brush);
      DeleteObject(brush);
      return 0;
    }
    if (message == WM_ERASEBKGND) return 1;
    return DefWindowProcW(hwnd, message, wParam, lParam);
  }

  HWND hwnd_ = nullptr;
  ui::BufferedPaint::Area area_;
  COLORREF left_ = RGB(255, 0, 0);
  COLORREF right_ = RGB(0, 0, 255);
  int paints_ = 0;
  bool hadDc_ = false;
};

COLORREF PixelAt(const Image& image, int x, int y) {
  const std::uint8_t* p = image.Row(y) + x * 4;
  return RGB(p[2], p[1], p[0]);
}

std::string Describe(COLORREF c) {
  return std::to_string(GetRValue(c)) + "," + std::to_string(GetGValue(c)) + "," +
         std::to_string(GetBValue(c));
}

// Reads the window's area from the screen until every pixel is `expected(x, y)` (the window
// system may show what was painted a little later), and reports the first few that never were.
template <typename Expected>
bool ShowsPixels(int left, int top, Expected expected) {
  GdiScreen screen;
  Image image;
  const DWORD start = GetTickCount();
  do {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    GdiFlush();
    if (screen.CaptureScreenRect({left, top, left + kWidth, top + kHeight}, false, image)) {
      int wrong = 0;
      for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
          if (PixelAt(image, x, y) != expected(x, y)) ++wrong;
        }
      }
      if (wrong == 0) return true;
    }
    Sleep(20);
  } while (GetTickCount() - start < 10000);
  int reported = 0;
  for (int y = 0; y < kHeight && !image.Empty(); ++y) {
    for (int x = 0; x < kWidth; ++x) {
      if (PixelAt(image, x, y) != expected(x, y) && reported++ < 5) {
        ADD_FAILURE() << "pixel " << x << "," << y << " is " << Describe(PixelAt(image, x, y))
                      << ", expected " << Describe(expected(x, y));
      }
    }
  }
  return false;
}

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kYellow = RGB(250, 200, 10);

class BufferedPaintAreas : public ::testing::TestWithParam<ui::BufferedPaint::Area> {};

TEST_P(BufferedPaintAreas, PutTheWholeDrawingOnTheWindow) {
  BufferedWindow window(400, 300, kWidth, kHeight, GetParam());
  EXPECT_TRUE(ShowsPixels(400, 300, [](int x, int) { return x < kWidth / 2 ? kRed : kBlue; }));
}

// Only a part straddling the two halves is invalid: that part shows the new colours where the
// caller drew them in client coordinates, the rest keeps what it showed.
TEST_P(BufferedPaintAreas, RepaintAPartInPlace) {
  BufferedWindow window(400, 300, kWidth, kHeight, GetParam());
  ASSERT_TRUE(ShowsPixels(400, 300, [](int x, int) { return x < kWidth / 2 ? kRed : kBlue; }));
  window.SetColours(kGreen, kYellow);
  const RECT part{20, 10, 50, 30};
  InvalidateRect(window.Handle(), &part, FALSE);
  UpdateWindow(window.Handle());
  EXPECT_TRUE(ShowsPixels(400, 300, [&part](int x, int y) {
    const bool inside = x >= part.left && x < part.right && y >= part.top && y < part.bottom;
    if (inside) return x < kWidth / 2 ? kGreen : kYellow;
    return x < kWidth / 2 ? kRed : kBlue;
  }));
}

INSTANTIATE_TEST_SUITE_P(BufferedPaint, BufferedPaintAreas,
                         ::testing::Values(ui::BufferedPaint::Area::kInvalid,
                                           ui::BufferedPaint::Area::kClient),
                         [](const auto& info) {
                           return info.param == ui::BufferedPaint::Area::kInvalid ? "InvalidPart"
                                                                                  : "WholeClient";
                         });

// A window of no size has nothing to buffer: the caller still gets a device context to draw on.
TEST(BufferedPaint, AWindowOfNoSizePaintsStraightOnIt) {
  for (auto area : {ui::BufferedPaint::Area::kInvalid, ui::BufferedPaint::Area::kClient}) {
    BufferedWindow window(400, 300, 0, 0, area);
    const int before = window.Paints();
    SendMessageW(window.Handle(), WM_PAINT, 0, 0);
    EXPECT_EQ(window.Paints(), before + 1);
    EXPECT_TRUE(window.HadDc());
  }
}

}  // namespace
}  // namespace tessellum
