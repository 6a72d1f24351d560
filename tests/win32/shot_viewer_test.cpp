// The viewer window on a real desktop: where it opens, full screen and back, what it shows.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <map>

#include "capture/win32/screen_capture.h"
#include "capture/win32/shot_viewer.h"

namespace tessellum {
namespace {

// Shows made-up pictures in a real ShotViewer, sends it key and mouse messages, and checks the
// outcome through Win32 queries: bounds, style, title and, in one case, the pixels on the screen.
// The fixture creates the viewer hidden, with English set; a case calls ShowPicture, lets Pump run
// the message queue, and then reads the window. Text ids outside the small table give an empty
// string.
class TestTexts : public StringTable {
 public:
  std::string Text(int id) const override {
    // The same word in two languages: the title cases get 1600 when English is set and 600 when
    // Russian is.
    static const std::map<int, std::string> texts = {{600, "Просмотр"}, {1600, "View"}};
    auto it = texts.find(id);
    return it == texts.end() ? std::string() : it->second;
  }
};

// Ten rounds of emptying the queue and sleeping 20 ms take at least 200 ms, so messages that
// arrive a little late, such as paints, are handled before a case reads the window.
void Pump() {
  for (int i = 0; i < 10; ++i) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    Sleep(20);
  }
}

Rect WindowBounds(HWND window) {
  RECT r;
  GetWindowRect(window, &r);
  return {r.left, r.top, r.right, r.bottom};
}

// A client rectangle starts at 0, 0, so its right and bottom are the width and height.
SIZE ClientSize(HWND window) {
  RECT r;
  GetClientRect(window, &r);
  return {r.right, r.bottom};
}

// WS_CAPTION is two style bits, WS_BORDER and WS_DLGFRAME; either one left set counts as bordered.
bool Bordered(HWND window) { return (GetWindowLongPtrW(window, GWL_STYLE) & WS_CAPTION) != 0; }

void PressAltEnter(HWND window) {
  // KF_ALTDOWN belongs to the high word, so the shift puts it at bit 29, which says Alt is held;
  // the low 1 is the repeat count.
  SendMessageW(window, WM_SYSKEYDOWN, VK_RETURN, static_cast<LPARAM>(KF_ALTDOWN) << 16 | 1);
}

// A 32-bit picture with a colour of its own at every pixel.
Image Picture(int width, int height) {
  Image image = Image::Allocate(width, height, 32);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint8_t* p = image.Row(y) + x * 4;
      // The casts keep the low byte: x = 60 gives 300, stored as 44. The fourth byte is left as
      // Allocate gave it.
      p[0] = static_cast<std::uint8_t>(x * 5);
      p[1] = static_cast<std::uint8_t>(y * 3);
      p[2] = static_cast<std::uint8_t>(x + y);
    }
  }
  return image;
}

class ShotViewerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    strings_.SetLanguage(kEnglish);
    ASSERT_TRUE(viewer_.Create());
    ASSERT_FALSE(viewer_.Visible());
  }

  // Members are built in this order and destroyed in reverse, so the table outlives the strings
  // and the strings outlive the viewer that uses them.
  TestTexts table_;
  Strings strings_{table_};
  ShotViewer viewer_{strings_};
};

TEST_F(ShotViewerTest, ASmallShotOpensAtItsOwnSizeInTheMiddleOfTheWorkArea) {
  Image picture = Picture(200, 100);
  viewer_.ShowPicture(picture, {0, 0, picture.Width(), picture.Height()});
  Pump();
  HWND window = viewer_.Handle();
  ASSERT_TRUE(viewer_.Visible());
  EXPECT_TRUE(Bordered(window));
  SIZE client = ClientSize(window);
  EXPECT_EQ(client.cx, 200);
  EXPECT_EQ(client.cy, 100);
  RECT workArea;
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
  Rect bounds = WindowBounds(window);
  // The two halves are rounded separately: a work area 1920 wide from 0 and a window 217 wide give
  // 960 - 108 = 852, while halving the difference would give 851.
  EXPECT_EQ(bounds.left, workArea.left + (workArea.right - workArea.left) / 2 - bounds.Width() / 2);
  EXPECT_EQ(bounds.top, workArea.top + (workArea.bottom - workArea.top) / 2 - bounds.Height() / 2);
  wchar_t title[64] = {};
  GetWindowTextW(window, title, 64);
  EXPECT_STREQ(title, L"Tessellum - View");

  // The client shows the picture pixel for pixel.
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  GdiScreen screen;
  Image shown;
  ASSERT_TRUE(screen.CaptureScreenRect({origin.x, origin.y, origin.x + 200, origin.y + 100},
                                       false, shown));
  int wrong = 0;
  for (int y = 0; y < 100; ++y) {
    // Each differing row adds one, so a failure tells how much of the picture is wrong.
    wrong += std::memcmp(shown.Row(y), picture.Row(y), 200 * 4) != 0;
  }
  EXPECT_EQ(wrong, 0) << "rows that differ";
}

TEST_F(ShotViewerTest, AltEnterGoesFullScreenAndBackToTheSameBounds) {
  Image picture = Picture(200, 100);
  viewer_.ShowPicture(picture, {0, 0, picture.Width(), picture.Height()});
  Pump();
  HWND window = viewer_.Handle();
  const Rect normal = WindowBounds(window);

  PressAltEnter(window);
  Pump();
  EXPECT_FALSE(Bordered(window));
  // Full screen means the whole primary monitor, taskbar included, not the work area.
  EXPECT_EQ(WindowBounds(window),
            (Rect{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}));

  PressAltEnter(window);
  Pump();
  EXPECT_TRUE(Bordered(window));
  EXPECT_EQ(WindowBounds(window), normal);
  EXPECT_EQ(ClientSize(window).cx, 200);
}

TEST_F(ShotViewerTest, BoundsMadeByHandComeBackAfterADoubleClickToFullScreenAndBack) {
  Image picture = Picture(200, 100);
  viewer_.ShowPicture(picture, {0, 0, picture.Width(), picture.Height()});
  Pump();
  HWND window = viewer_.Handle();
  SetWindowPos(window, nullptr, 50, 60, 500, 400, SWP_NOZORDER);
  Pump();

  SendMessageW(window, WM_LBUTTONDBLCLK, 0, MAKELPARAM(10, 10));
  Pump();
  EXPECT_FALSE(Bordered(window));
  SendMessageW(window, WM_LBUTTONDBLCLK, 0, MAKELPARAM(10, 10));
  Pump();
  // The right and bottom edges follow from the position and size set above: 50 + 500 = 550 and 60
  // + 400 = 460.
  EXPECT_EQ(WindowBounds(window), (Rect{50, 60, 550, 460}));
}

TEST_F(ShotViewerTest, EscapeClosesFromBothStatesAndTheWindowShrinks) {
  Image picture = Picture(200, 100);
  // Both passes use one viewer, so the second also proves that a closed window can be shown again.
  for (bool fullScreen : {false, true}) {
    SCOPED_TRACE(fullScreen ? "full screen" : "bordered");
    viewer_.ShowPicture(picture, {0, 0, picture.Width(), picture.Height()});
    Pump();
    HWND window = viewer_.Handle();
    if (fullScreen) PressAltEnter(window);
    SendMessageW(window, WM_KEYDOWN, VK_ESCAPE, 1);
    Pump();
    EXPECT_FALSE(viewer_.Visible());
    // Closing hides the window but does not destroy it: the handle still answers, with the border
    // gone and a size of 1 x 1.
    EXPECT_FALSE(Bordered(window));
    EXPECT_EQ(WindowBounds(window).Width(), 1);
    EXPECT_EQ(WindowBounds(window).Height(), 1);
  }
  // Shown again, it opens bordered for the picture.
  viewer_.ShowPicture(picture, {0, 0, picture.Width(), picture.Height()});
  Pump();
  EXPECT_TRUE(Bordered(viewer_.Handle()));
  EXPECT_EQ(ClientSize(viewer_.Handle()).cx, 200);
}

TEST_F(ShotViewerTest, AFullScreenShotFillsTheWorkAreaFromItsCorner) {
  Image picture = Picture(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
  viewer_.ShowPicture(picture, {0, 0, picture.Width(), picture.Height()});
  Pump();
  RECT workArea;
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
  EXPECT_EQ(WindowBounds(viewer_.Handle()),
            (Rect{workArea.left, workArea.top, workArea.right, workArea.bottom}));
}

TEST_F(ShotViewerTest, TheTitleSpeaksTheLanguageOfItsActivation) {
  Image picture = Picture(20, 20);
  // The fixture set English before creating the window, so a Russian title shows that the text is
  // fetched at showing, not at creation.
  strings_.SetLanguage(kRussian);
  viewer_.ShowPicture(picture, {0, 0, picture.Width(), picture.Height()});
  Pump();
  wchar_t title[64] = {};
  GetWindowTextW(viewer_.Handle(), title, 64);
  EXPECT_STREQ(title, L"Tessellum - Просмотр");
}

}  // namespace
}  // namespace tessellum
