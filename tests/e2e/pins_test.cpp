// Pins as the user makes and handles them: an area shot pinned from the preview page (and by its
// own hotkey) shows the area's pixels where they were, above every window; a drag moves it, the
// wheel zooms it, Esc and the menu's Close all pins close pins.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "driver.h"
#include "resource.h"

namespace e2e {
namespace {

constexpr COLORREF kFrameColour = RGB(0, 120, 215);

HWND ShownOverlay(const Program& program) {
  for (HWND hwnd : program.Windows(TESSELLUM_OVERLAY_WINDOW_CLASS)) {
    if (IsWindowVisible(hwnd) && GetForegroundWindow() == hwnd) return hwnd;
  }
  return nullptr;
}

std::vector<HWND> ShownPins(const Program& program) {
  std::vector<HWND> shown;
  for (HWND hwnd : program.Windows(TESSELLUM_PIN_WINDOW_CLASS)) {
    if (IsWindowVisible(hwnd)) shown.push_back(hwnd);
  }
  return shown;
}

RECT WindowRect(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect;
}

// How many pixels of the screen in `area` differ from `expected`.
int Mismatches(const RECT& area, const Picture& expected) {
  const Picture shown = ScreenPicture(area);
  return shown.Mismatches([&](int x, int y) { return expected.At(x, y); });
}

// The pin's frame: the row just above the picture in the frame's colour.
bool FrameShownAbove(const RECT& picture) {
  const Picture row = ScreenPicture({picture.left, picture.top - 1, picture.right, picture.top});
  return row.Mismatches([](int, int) { return kFrameColour; }) == 0;
}

// Each scenario takes its areas in work mode 0, so that they wait on the preview page.
class PinsTest : public CleanSettingsTest {
 protected:
  void SetUp() override {
    CleanSettingsTest::SetUp();
    registry::WriteNumber(L"WorkMode", 0);
    registry::WriteNumber(L"IncludeCursor", 0);
  }

  // Drags out `area` on the overlay opened by `keys` and confirms it with Enter.
  void TakeArea(const Program& program, const std::vector<WORD>& modifiers, WORD key, const RECT& area) {
    PressCombination(modifiers, key);
    HWND overlay = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (overlay = ShownOverlay(program)) != nullptr; }, 30s)) << "no overlay";
    DragMouse({area.left, area.top}, {area.right - 1, area.bottom - 1});
    // The overlay draws its outline once it has the area.
    WaitUntil([&] {
      const Picture row = ScreenPicture({area.left, area.top - 1, area.right, area.top});
      return row.Mismatches([](int, int) { return RGB(255, 255, 255); }) < (area.right - area.left) / 4;
    });
    PressKeys({VK_RETURN});
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(overlay); }, 20s));
  }

  // Takes `area` by Ctrl+PrintScreen and pins it with the preview page's Pin button.
  HWND PinFromPreview(const Program& program, const RECT& area) {
    if (!WaitUntilStarted(program)) {
      ADD_FAILURE() << "the program did not start";
      return nullptr;
    }
    const size_t before = ShownPins(program).size();
    taken_ = ScreenPicture(area);
    TakeArea(program, {VK_CONTROL}, VK_SNAPSHOT, area);
    HWND main = ShownMainWindow(program);
    HWND button = GetDlgItem(main, IDC_PREVIEW_PIN_BUTTON);
    if (!WaitUntil([&] { return IsWindowVisible(button) != FALSE; })) {
      ADD_FAILURE() << "no Pin button on the preview page";
      return nullptr;
    }
    EXPECT_TRUE(ClickControl(main, button));
    return WaitForNewPin(program, before);
  }

  static HWND WaitForNewPin(const Program& program, size_t before) {
    std::vector<HWND> pins;
    if (!WaitUntil([&] { return (pins = ShownPins(program)).size() > before; }, 20s)) {
      ADD_FAILURE() << "no new pin";
      return nullptr;
    }
    return pins.back();
  }

  // The pin shows what the screen showed in the area when it was taken, at `place`, in its frame.
  void ExpectPinnedAt(const RECT& place) {
    EXPECT_TRUE(WaitUntil([&] { return Mismatches(place, taken_) == 0 && FrameShownAbove(place); }))
        << Mismatches(place, taken_) << " pixels differ";
  }

  static void ClickAt(POINT at) {
    ASSERT_TRUE(MoveMouse(at.x, at.y));
    MouseButton(MOUSEEVENTF_LEFTDOWN);
    MouseButton(MOUSEEVENTF_LEFTUP);
  }

  // Above every window, as a pin is: it covers only the corner where the areas are taken, so that
  // the main window, which opens in the middle of the screen, can be clicked beside it.
  PatternWindow pattern_{RECT{0, 0, 400, 330}};
  // What the screen showed in the last area taken.
  Picture taken_;
};

constexpr RECT kArea{40, 30, 240, 150};

TEST_F(PinsTest, APinShowsTheAreasPixelsWhereTheyWereAndADragMovesIt) {
  Program program;
  HWND pin = PinFromPreview(program, kArea);
  ASSERT_NE(pin, nullptr);
  // Topmost, with no taskbar button: a tool window.
  EXPECT_TRUE(GetWindowLongPtrW(pin, GWL_EXSTYLE) & WS_EX_TOPMOST);
  EXPECT_TRUE(GetWindowLongPtrW(pin, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
  ExpectPinnedAt(kArea);

  // A drag from inside the picture moves it by the drag's distance.
  const int dx = 170, dy = 95;
  DragMouse({kArea.left + 50, kArea.top + 40}, {kArea.left + 50 + dx, kArea.top + 40 + dy});
  const RECT moved{kArea.left + dx, kArea.top + dy, kArea.right + dx, kArea.bottom + dy};
  EXPECT_TRUE(WaitUntil([&] { return WindowRect(pin).left == moved.left - 1 && WindowRect(pin).top == moved.top - 1; }))
      << WindowRect(pin).left << "," << WindowRect(pin).top;
  ExpectPinnedAt(moved);
}

TEST_F(PinsTest, TheWheelZoomsAPinAndEscOverItClosesIt) {
  Program program;
  HWND pin = PinFromPreview(program, kArea);
  ASSERT_NE(pin, nullptr);
  const POINT inside{kArea.left + 20, kArea.top + 20};
  ClickAt(inside);
  ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == pin; }));

  // Five notches up: 200 %, about the pointer, each pixel of the area a square of four.
  TurnWheel(5);
  const int width = kArea.right - kArea.left, height = kArea.bottom - kArea.top;
  const RECT doubled{inside.x - 2 * (inside.x - kArea.left), inside.y - 2 * (inside.y - kArea.top),
                     inside.x - 2 * (inside.x - kArea.left) + 2 * width, inside.y - 2 * (inside.y - kArea.top) + 2 * height};
  EXPECT_TRUE(WaitUntil([&] {
    const RECT r = WindowRect(pin);
    return r.left == doubled.left - 1 && r.top == doubled.top - 1 && r.right == doubled.right + 1 &&
           r.bottom == doubled.bottom + 1;
  })) << WindowRect(pin).left << "," << WindowRect(pin).top << "-" << WindowRect(pin).right << ","
      << WindowRect(pin).bottom;
  EXPECT_TRUE(WaitUntil([&] {
    return ScreenPicture(doubled).Mismatches([&](int x, int y) { return taken_.At(x / 2, y / 2); }) == 0;
  })) << ScreenPicture(doubled).Mismatches([&](int x, int y) { return taken_.At(x / 2, y / 2); }) << " pixels differ";

  // Six down, through 100 %: 90 %, its sides rounded.
  TurnWheel(-6);
  const auto zoomed = [](int side, int percent) { return static_cast<int>(std::lround(side * percent / 100.0)); };
  EXPECT_TRUE(WaitUntil([&] {
    const RECT r = WindowRect(pin);
    return r.right - r.left == zoomed(width, 90) + 2 && r.bottom - r.top == zoomed(height, 90) + 2;
  })) << WindowRect(pin).right - WindowRect(pin).left;

  // Esc with the pointer over it closes it.
  ASSERT_TRUE(MoveMouse(WindowRect(pin).left + 10, WindowRect(pin).top + 10));
  PressKeys({VK_ESCAPE});
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(pin); }));
  EXPECT_TRUE(program.Running());
}

TEST_F(PinsTest, CloseAllPinsFromAPinsMenuClosesEveryPin) {
  Program program;
  HWND first = PinFromPreview(program, kArea);
  ASSERT_NE(first, nullptr);
  const RECT second{kArea.left, kArea.bottom + 40, kArea.right, kArea.bottom + 160};
  HWND other = PinFromPreview(program, second);
  ASSERT_NE(other, nullptr);
  ASSERT_EQ(ShownPins(program).size(), 2u);

  ASSERT_TRUE(MoveMouse(kArea.left + 30, kArea.top + 30));
  MouseButton(MOUSEEVENTF_RIGHTDOWN);
  MouseButton(MOUSEEVENTF_RIGHTUP);
  ASSERT_NE(WaitForPopupMenu(), nullptr);
  // Its last item, reached from the top by going up.
  PressKeys({VK_UP});
  PressKeys({VK_RETURN});
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(first) && !IsWindow(other); }));
  EXPECT_TRUE(program.Running());
}

// The sixth hotkey, given a combination of the user's, opens the overlay and pins what is confirmed
// there instead of routing it by the work mode: in work mode 1 no file is written.
TEST_F(PinsTest, ThePinAnAreaHotkeyPinsTheAreaConfirmedOnTheOverlay) {
  TempDirectory folder;
  registry::WriteNumber(L"WorkMode", 1);
  registry::WriteText(L"DirAutosave", folder.Path());
  registry::WriteNumber(L"HotKey6Mode", 1);
  registry::WriteText(L"UserHotKey6", L"Ctrl+Alt+9");
  Program program;
  ASSERT_TRUE(WaitUntilStarted(program));
  ASSERT_TRUE(WaitUntilHotkeyHeld(MOD_CONTROL | MOD_ALT, '9'));
  taken_ = ScreenPicture(kArea);
  TakeArea(program, {VK_CONTROL, VK_MENU}, '9', kArea);
  ASSERT_NE(WaitForNewPin(program, 0), nullptr);
  ExpectPinnedAt(kArea);
  WaitUntil([] { return false; }, 500ms);
  EXPECT_TRUE(folder.Files().empty());
  EXPECT_TRUE(program.Running());
}

}  // namespace
}  // namespace e2e
