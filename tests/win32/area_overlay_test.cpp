// The area overlay on a real display: the frozen picture at 1:1, dimmed outside the selection, the
// solid outline with its handles, the cursors, and what Enter, Esc and the popup's items hand back.
#include "capture/win32/area_overlay.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <string>

#include "capture/win32/screen_capture.h"
#include "resource.h"

namespace tessellum {
namespace {

COLORREF PatternAt(int x, int y) {
  return RGB((x * 7 + y) & 0xFF, (y * 5 + x / 3) & 0xFF, ((x ^ y) * 3) & 0xFF);
}

COLORREF Dimmed(COLORREF c) { return RGB(GetRValue(c) / 2, GetGValue(c) / 2, GetBValue(c) / 2); }

COLORREF PixelAt(const Image& image, int x, int y) {
  const int bytes = image.BitsPerPixel() / 8;
  const std::uint8_t* p = image.Row(y) + x * bytes;
  return RGB(p[2], p[1], p[0]);
}

class FixedTexts : public StringTable {
 public:
  std::string Text(int id) const override { return "text " + std::to_string(id); }
};

// A DIB section that says when it is gone.
class WatchedPixels : public DibSectionPixels {
 public:
  WatchedPixels(HBITMAP bitmap, void* bits, bool& released)
      : DibSectionPixels(bitmap, bits), released_(released) {}
  ~WatchedPixels() override { released_ = true; }

 private:
  bool& released_;
};

// Lets the window system deliver and paint before the screen is read.
void Settle() {
  for (int i = 0; i < 10; ++i) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    GdiFlush();
    Sleep(20);
  }
}

class AreaOverlayTest : public ::testing::Test {
 protected:
  AreaOverlayTest() : strings_(texts_), overlay_(strings_) {}
  ~AreaOverlayTest() override { overlay_.Cancel(); }

  // A screen-sized picture of the pattern, as the screen copy would freeze it.
  Image Frozen() {
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    released_ = false;
    Image image =
        Image::Adopt(width, height, 32, std::make_unique<WatchedPixels>(bitmap, bits, released_));
    for (int y = 0; y < height; ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(image.Row(y));
      for (int x = 0; x < width; ++x) {
        COLORREF c = PatternAt(x, y);
        row[x] = GetBValue(c) | GetGValue(c) << 8 | GetRValue(c) << 16;
      }
    }
    return image;
  }

  // Without the loupe unless asked, so that it covers nothing a test reads.
  void Open(OverlayLooks looks = {true, false}) {
    const Rect primary{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    ASSERT_TRUE(overlay_.Open(
        nullptr, Frozen(), primary,
        [this](std::optional<AreaOverlay::Area> area) {
          closed_ = true;
          area_ = std::move(area);
        },
        looks));
    Settle();
  }

  // The overlay reads where the pointer is now; the message only says that it moved.
  void Mouse(UINT message, int x, int y) {
    SetCursorPos(x, y);
    SendMessageW(overlay_.Handle(), message, 0, MAKELPARAM(x, y));
  }
  void Drag(int fromX, int fromY, int toX, int toY) {
    Mouse(WM_MOUSEMOVE, fromX, fromY);
    Mouse(WM_LBUTTONDOWN, fromX, fromY);
    Mouse(WM_MOUSEMOVE, (fromX + toX) / 2, (fromY + toY) / 2);
    Mouse(WM_MOUSEMOVE, toX, toY);
    Mouse(WM_LBUTTONUP, toX, toY);
  }
  void Key(WPARAM key) { SendMessageW(overlay_.Handle(), WM_KEYDOWN, key, 0); }

  Image ScreenShot() {
    GdiScreen screen;
    Image shot;
    EXPECT_TRUE(screen.CaptureScreenRect({0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)},
                                         false, shot));
    return shot;
  }

  FixedTexts texts_;
  Strings strings_;
  AreaOverlay overlay_;
  bool released_ = false;
  bool closed_ = false;
  std::optional<AreaOverlay::Area> area_;
};

TEST_F(AreaOverlayTest, CoversTheScreenOnTopAndInFront) {
  Open();
  ASSERT_TRUE(overlay_.Visible());
  EXPECT_TRUE(IsWindowVisible(overlay_.Handle()));
  RECT frame;
  GetWindowRect(overlay_.Handle(), &frame);
  EXPECT_EQ(frame.left, 0);
  EXPECT_EQ(frame.top, 0);
  EXPECT_EQ(frame.right, GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(frame.bottom, GetSystemMetrics(SM_CYSCREEN));
  EXPECT_TRUE(GetWindowLongPtrW(overlay_.Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
  EXPECT_EQ(GetForegroundWindow(), overlay_.Handle());

}

// With a rectangle drawn the picture is at full brightness inside it and dimmed outside it (away
// from the outline, its handles and the size label above it); with the dimming off, as it is.
TEST_F(AreaOverlayTest, ThePictureIsDimmedOutsideTheSelectionOnly) {
  for (bool dimming : {true, false}) {
    SCOPED_TRACE(dimming ? "dimmed" : "not dimmed");
    Open({dimming, false});
    Drag(100, 80, 299, 199);
    Settle();
    Image shot = ScreenShot();
    int wrong = 0;
    for (int y = 0; y < shot.Height(); y += 3) {
      for (int x = 0; x < shot.Width(); x += 3) {
        // Inside, clear of the handles that reach a few pixels in.
        const bool inside = x >= 105 && x < 295 && y >= 85 && y < 195;
        const bool nearby = x >= 90 && x < 310 && y >= 40 && y < 210;
        if (nearby && !inside) continue;
        const COLORREF expected = inside || !dimming ? PatternAt(x, y) : Dimmed(PatternAt(x, y));
        if (PixelAt(shot, x, y) != expected && wrong++ < 5) ADD_FAILURE() << x << "," << y;
      }
    }
    EXPECT_EQ(wrong, 0);
    Key(VK_ESCAPE);
  }
}

TEST_F(AreaOverlayTest, TheOutlineIsSolidLightAndDarkWithHandles) {
  Open();
  Drag(100, 80, 299, 199);  // the pixels under both ends are inside: 100..299 by 80..199
  Settle();
  Image shot = ScreenShot();
  // Along the top, away from the handles at the corners and the middle: a white line just outside,
  // a black one outside that, the pattern dimmed beyond and at full brightness inside.
  for (int x = 110; x < 290; ++x) {
    if (x > 190 && x < 210) continue;
    ASSERT_EQ(PixelAt(shot, x, 79), RGB(255, 255, 255)) << x;
    ASSERT_EQ(PixelAt(shot, x, 78), RGB(0, 0, 0)) << x;
    ASSERT_EQ(PixelAt(shot, x, 77), Dimmed(PatternAt(x, 77))) << x;
    ASSERT_EQ(PixelAt(shot, x, 80), PatternAt(x, 80)) << x;
  }
  // A handle, white with a black edge, centred on each corner of the outline.
  for (const POINT corner : {POINT{99, 79}, POINT{300, 79}, POINT{99, 200}, POINT{300, 200}}) {
    EXPECT_EQ(PixelAt(shot, corner.x - 2, corner.y - 2), RGB(255, 255, 255)) << corner.x << "," << corner.y;
    EXPECT_EQ(PixelAt(shot, corner.x - 3, corner.y), RGB(0, 0, 0)) << corner.x << "," << corner.y;
  }
}

TEST_F(AreaOverlayTest, EnterHandsBackExactlyTheAreaAndReleasesTheFrozenPicture) {
  Open();
  Drag(299, 249, 120, 140);  // up and to the left, both end pixels inside
  Key(VK_RETURN);
  ASSERT_TRUE(closed_);
  ASSERT_TRUE(area_.has_value());
  EXPECT_EQ(area_->rect, (Rect{120, 140, 300, 250}));
  ASSERT_EQ(area_->image.Width(), 180);
  ASSERT_EQ(area_->image.Height(), 110);
  for (int y = 0; y < 110; ++y) {
    for (int x = 0; x < 180; ++x)
      ASSERT_EQ(PixelAt(area_->image, x, y), PatternAt(120 + x, 140 + y));
  }
  // The shot can be drawn on by GDI, as every shot can.
  EXPECT_NE(dynamic_cast<DibSectionPixels*>(area_->image.Storage()), nullptr);
  EXPECT_FALSE(overlay_.Visible());
  EXPECT_FALSE(IsWindowVisible(overlay_.Handle()));
  EXPECT_TRUE(released_);
}

TEST_F(AreaOverlayTest, EscAndCancelCloseWithoutAShot) {
  for (bool byMenu : {false, true}) {
    closed_ = false;
    Open();
    Drag(100, 100, 200, 200);
    if (byMenu) {
      SendMessageW(overlay_.Handle(), WM_COMMAND, IDM_OVERLAY_CANCEL, 0);
    } else {
      Key(VK_ESCAPE);
    }
    EXPECT_TRUE(closed_) << byMenu;
    EXPECT_FALSE(area_.has_value()) << byMenu;
    EXPECT_FALSE(IsWindowVisible(overlay_.Handle())) << byMenu;
    EXPECT_TRUE(released_) << byMenu;
  }
}

TEST_F(AreaOverlayTest, WithoutASelectionEnterAndApplyDoNothing) {
  Open();
  Drag(150, 150, 150, 150);  // a click: the 1 x 1 rectangle is dropped on release
  Key(VK_RETURN);
  SendMessageW(overlay_.Handle(), WM_COMMAND, IDM_OVERLAY_APPLY, 0);
  EXPECT_FALSE(closed_);
  EXPECT_TRUE(overlay_.Visible());
  EXPECT_FALSE(released_);
}

TEST_F(AreaOverlayTest, EachShowingStartsWithoutASelection) {
  Open();
  Drag(100, 100, 200, 200);
  Key(VK_ESCAPE);
  Open();
  Key(VK_RETURN);
  EXPECT_TRUE(overlay_.Visible());
  Drag(10, 10, 29, 39);
  Key(VK_RETURN);
  ASSERT_TRUE(area_.has_value());
  EXPECT_EQ(area_->rect, (Rect{10, 10, 30, 40}));
}

TEST_F(AreaOverlayTest, ThePointerShowsTheZoneCursorOverTheRectangleOnly) {
  Open();
  Drag(100, 100, 199, 199);  // the pixels 100..199 both ways
  const struct {
    int x;
    int y;
    LPCWSTR cursor;
  } cases[] = {
      {100, 150, IDC_SIZEWE},
      {150, 199, IDC_SIZENS},
      {199, 199, IDC_SIZENWSE},
      {199, 100, IDC_SIZENESW},
      {150, 150, IDC_SIZEALL},
      // Outside the rectangle the overlay's own "RECT" cursor shows (this test program links the
      // program's resources), even where a grip zone reaches.
      {250, 150, nullptr},
      {99, 150, nullptr},
  };
  const HCURSOR own = LoadCursorW(GetModuleHandleW(nullptr), L"RECT");
  ASSERT_NE(own, nullptr);
  for (const auto& c : cases) {
    Mouse(WM_MOUSEMOVE, c.x, c.y);
    EXPECT_EQ(GetCursor(), c.cursor ? LoadCursorW(nullptr, c.cursor) : own) << c.x << "," << c.y;
  }
}

TEST_F(AreaOverlayTest, TakesTheForegroundBackFromAnotherWindow) {
  Open();
  HWND other = CreateWindowExW(0, L"STATIC", L"other", WS_POPUP | WS_VISIBLE, 50, 50, 100, 100,
                               nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  SetForegroundWindow(other);
  Settle();
  EXPECT_EQ(GetForegroundWindow(), overlay_.Handle());
  EXPECT_TRUE(overlay_.Visible());
  EXPECT_TRUE(GetWindowLongPtrW(overlay_.Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
  DestroyWindow(other);
}

}  // namespace
}  // namespace tessellum
