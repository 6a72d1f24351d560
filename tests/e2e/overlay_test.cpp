// The area shot as the user takes it: Ctrl+PrintScreen freezes the screen, a rectangle is dragged
// out with the mouse, Enter saves exactly that rectangle and Esc saves nothing.
#include <gtest/gtest.h>

#include <algorithm>

#include "driver.h"
#include "resource.h"

namespace e2e {
namespace {

constexpr DWORD kAutosave = 1;

// The overlay once it is shown and in front, taking the keys.
HWND ShownOverlay(const Program& program) {
  for (HWND hwnd : program.Windows(TESSELLUM_OVERLAY_WINDOW_CLASS)) {
    if (IsWindowVisible(hwnd) && GetForegroundWindow() == hwnd) return hwnd;
  }
  return nullptr;
}

// A colour at half its brightness, as the overlay dims the screen outside the selection.
COLORREF Dimmed(COLORREF c) { return RGB(GetRValue(c) / 2, GetGValue(c) / 2, GetBValue(c) / 2); }

// Whether the screen shows the test pattern in `area` untouched.
bool PatternShownAt(const RECT& area) {
  std::vector<COLORREF> pixels = ScreenPicture(area).pixels;
  const int width = area.right - area.left;
  for (size_t i = 0; i < pixels.size(); ++i) {
    const int x = area.left + static_cast<int>(i) % width;
    const int y = area.top + static_cast<int>(i) / width;
    if (pixels[i] != PatternWindow::ColourAt(x, y)) return false;
  }
  return true;
}

// Whether the overlay shows `area` as the selection: its top row the frozen pattern at full
// brightness, a white line just above it and a black one above that, and the pattern dimmed above
// those; the handles on the outline cover a few pixels of each row.
bool OutlineShownAt(const RECT& area) {
  const RECT strip{area.left, area.top - 4, area.right, area.top + 1};
  std::vector<COLORREF> pixels = ScreenPicture(strip).pixels;
  const int width = area.right - area.left;
  int dimmed = 0, dark = 0, light = 0, bright = 0;
  for (int x = 0; x < width; ++x) {
    auto at = [&](int row) { return pixels[static_cast<size_t>(row * width + x)]; };
    dimmed += at(0) == Dimmed(PatternWindow::ColourAt(area.left + x, area.top - 4));
    dark += at(2) == RGB(0, 0, 0);
    light += at(3) == RGB(255, 255, 255);
    bright += at(4) == PatternWindow::ColourAt(area.left + x, area.top);
  }
  const int most = width * 3 / 4;
  return dimmed >= most && dark >= most && light >= most && bright >= most;
}

// Whether the overlay outlines `area`, whatever shows inside and around it: a white line just above
// its top row and a black one above that.
bool OutlineLinesAt(const RECT& area) {
  const RECT strip{area.left, area.top - 2, area.right, area.top};
  std::vector<COLORREF> pixels = ScreenPicture(strip).pixels;
  const int width = area.right - area.left;
  int dark = 0, light = 0;
  for (int x = 0; x < width; ++x) {
    dark += pixels[static_cast<size_t>(x)] == RGB(0, 0, 0);
    light += pixels[static_cast<size_t>(width + x)] == RGB(255, 255, 255);
  }
  return dark >= width * 3 / 4 && light >= width * 3 / 4;
}

// Whether the overlay shows the handle in the middle of the top edge of `area`: the area is the
// selection, ready to move or resize (a window only pointed at is outlined without handles).
bool SelectionHandleShownAt(const RECT& area) {
  const int middle = (area.left - 1 + area.right) / 2;
  return ScreenPicture({middle, area.top - 3, middle + 1, area.top - 2}).pixels.front() == RGB(255, 255, 255);
}

void HoldKey(WORD key, bool down) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
  SendInput(1, &input, sizeof input);
}

// The text on the clipboard; empty when there is none.
std::wstring ClipboardText() {
  std::wstring text;
  if (!OpenClipboard(nullptr)) return text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
      text = chars;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

// Each scenario saves automatically into a fresh folder as BMP, without the mouse cursor.
class OverlayTest : public CleanSettingsTest {
 protected:
  void SetUp() override {
    CleanSettingsTest::SetUp();
    registry::WriteNumber(L"WorkMode", kAutosave);
    registry::WriteText(L"DirAutosave", folder_.Path());
    registry::WriteNumber(L"GraphFormatAutosave", 0);
    registry::WriteNumber(L"IncludeCursor", 0);
  }

  // Opens the overlay by its hotkey on a running program, once the program has started. Probing
  // for the hotkey alone while it starts could take the combination from its registration.
  HWND OpenByHotkey(const Program& program) {
    if (!WaitUntilStarted(program)) {
      ADD_FAILURE() << "the program did not start";
      return nullptr;
    }
    PressCombination({VK_CONTROL}, VK_SNAPSHOT);
    return WaitForOverlay(program);
  }

  // Closes the overlay by `key` and waits until the pattern shows again where the overlay drew
  // `area`: a window that covered the screen can take a moment to leave the display, and the
  // next shot must not find it there.
  static void CloseOverlay(HWND overlay, WORD key, const RECT& area) {
    PressKeys({key});
    EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(overlay) && PatternShownAt(area); }));
  }

  HWND WaitForOverlay(const Program& program) {
    HWND overlay = nullptr;
    // A frozen copy of the whole screen is made first: on a busy machine that takes a while.
    if (!WaitUntil([&] { return (overlay = ShownOverlay(program)) != nullptr; }, 30s)) {
      std::vector<HWND> windows = program.Windows(TESSELLUM_OVERLAY_WINDOW_CLASS);
      ADD_FAILURE() << "overlays: " << windows.size()
                    << ", shown: " << (!windows.empty() && IsWindowVisible(windows.front()))
                    << ", in front: "
                    << (!windows.empty() && GetForegroundWindow() == windows.front());
    }
    return overlay;
  }

  // Drags out `area` from its corner `from` to the opposite one and waits until the overlay shows
  // it. The pixels under both ends of a drag are inside it: a drag from the right or bottom starts
  // on the area's last column or row.
  void Select(const RECT& area, POINT from) {
    const bool fromLeft = from.x == area.left;
    const bool fromTop = from.y == area.top;
    DragMouse({fromLeft ? area.left : area.right - 1, fromTop ? area.top : area.bottom - 1},
              {fromLeft ? area.right - 1 : area.left, fromTop ? area.bottom - 1 : area.top});
    EXPECT_TRUE(WaitUntil([&] { return OutlineShownAt(area); }))
        << "no outline at the dragged area";
  }

  // Right-clicks at `at`; the popup menu once it is shown.
  static HWND OpenPopupMenu(POINT at) {
    if (!MoveMouse(at.x, at.y)) return nullptr;
    MouseButton(MOUSEEVENTF_RIGHTDOWN);
    MouseButton(MOUSEEVENTF_RIGHTUP);
    return WaitForPopupMenu();
  }

  // The one file written, once it is complete.
  std::optional<Picture> SavedPicture() {
    std::optional<Picture> picture;
    WaitUntil([&] {
      std::vector<std::wstring> files = folder_.Files();
      if (files.size() != 1) return false;
      picture = ReadBmp(ReadFileBytes(folder_.Path() + L"\\" + files.front()));
      return picture.has_value();
    });
    return picture;
  }

  // The one file written is `shown`, what the screen showed in `rect`, pixel for pixel.
  void ExpectSavedAsShown(const RECT& rect, const Picture& shown) {
    std::optional<Picture> picture = SavedPicture();
    ASSERT_TRUE(picture.has_value());
    ASSERT_EQ(picture->width, rect.right - rect.left);
    ASSERT_EQ(picture->height, rect.bottom - rect.top);
    EXPECT_EQ(picture->pixels, shown.pixels);
  }

  // The one file written holds exactly the pattern in `area`.
  void ExpectSavedArea(const RECT& area) {
    std::optional<Picture> picture = SavedPicture();
    ASSERT_TRUE(picture.has_value()) << "no complete file";
    ExpectPatternOf(*picture, area);
  }

  // Nothing is written, given the program a moment in which it could have.
  void ExpectNothingWritten() {
    WaitUntil([] { return false; }, 500ms);
    EXPECT_TRUE(folder_.Files().empty());
  }

  static void ExpectPatternOf(const Picture& picture, const RECT& area) {
    ASSERT_EQ(picture.width, area.right - area.left);
    ASSERT_EQ(picture.height, area.bottom - area.top);
    int wrong = 0;
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        if (picture.At(x, y) != PatternWindow::ColourAt(area.left + x, area.top + y) &&
            wrong++ < 5) {
          ADD_FAILURE() << "pixel " << x << "," << y << " of the shot";
        }
      }
    }
    EXPECT_EQ(wrong, 0);
  }

  TempDirectory folder_;
  PatternWindow pattern_;
};

TEST_F(OverlayTest, EnterSavesExactlyTheDraggedRectangle) {
  Program program;
  HWND overlay = OpenByHotkey(program);
  ASSERT_NE(overlay, nullptr);

  const RECT area{203, 151, 517, 389};
  Select(area, {area.left, area.top});
  PressKeys({VK_RETURN});

  ExpectSavedArea(area);
  EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(overlay); }));
  EXPECT_TRUE(program.Running());
}

// The pixel under the pointer at the end of the drag is taken: a drag into the screen's corner
// reaches its last row and column.
TEST_F(OverlayTest, ADragIntoTheCornerTakesTheLastRowAndColumn) {
  Program program;
  HWND overlay = OpenByHotkey(program);
  ASSERT_NE(overlay, nullptr);
  const int width = GetSystemMetrics(SM_CXSCREEN);
  const int height = GetSystemMetrics(SM_CYSCREEN);
  const RECT area{width - 180, height - 200, width, height};
  DragMouse({area.left, area.top}, {width - 1, height - 1});
  PressKeys({VK_RETURN});
  ExpectSavedArea(area);
}

TEST_F(OverlayTest, EscClosesTheOverlayAndNothingIsWritten) {
  Program program;
  HWND overlay = OpenByHotkey(program);
  ASSERT_NE(overlay, nullptr);
  const RECT area{300, 200, 400, 300};
  Select(area, {area.left, area.top});
  CloseOverlay(overlay, VK_ESCAPE, area);
  ExpectNothingWritten();
  EXPECT_TRUE(program.Running());

  // The next area shot starts afresh, from a new frozen screen.
  ASSERT_EQ(OpenByHotkey(program), overlay);
  PressKeys({VK_RETURN});  // no rectangle yet: nothing happens
  ExpectNothingWritten();
  EXPECT_TRUE(IsWindowVisible(overlay));
  CloseOverlay(overlay, VK_ESCAPE, area);
}

// A window placed at a known rectangle, pointed at and clicked: Enter takes its frame exactly.
TEST_F(OverlayTest, AClickTakesTheWindowUnderThePointer) {
  const RECT frame{250, 180, 611, 437};
  PatternWindow probe(frame);
  Program program;
  HWND overlay = OpenByHotkey(program);
  ASSERT_NE(overlay, nullptr);
  DragMouse({400, 300}, {400, 300});
  EXPECT_TRUE(WaitUntil([&] { return OutlineShownAt(frame); })) << "the window is not the selection";
  PressKeys({VK_RETURN});
  ExpectSavedArea(frame);
}

// A double-click on a window takes it at once: the first click makes it the selection, the second,
// inside it, confirms.
TEST_F(OverlayTest, ADoubleClickTakesTheWindowUnderThePointer) {
  const RECT frame{250, 180, 611, 437};
  PatternWindow probe(frame);
  Program program;
  HWND overlay = OpenByHotkey(program);
  ASSERT_NE(overlay, nullptr);
  ASSERT_TRUE(MoveMouse(400, 300));
  for (int click = 0; click < 2; ++click) {
    MouseButton(MOUSEEVENTF_LEFTDOWN);
    MouseButton(MOUSEEVENTF_LEFTUP);
  }
  ExpectSavedArea(frame);
  EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(overlay); }));
}

// A probe window with a button on it, and the button's pixels as the screen shows them.
struct ProbeWithButton {
  static constexpr RECT kFrame{250, 180, 611, 437};
  static constexpr RECT kButton{300, 230, 421, 263};  // on the screen; the child's own place is from the frame
  static constexpr POINT kOnButton{340, 245};

  ProbeWithButton() {
    button = CreateWindowExW(0, L"BUTTON", L"Probe", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, kButton.left - kFrame.left,
                             kButton.top - kFrame.top, kButton.right - kButton.left, kButton.bottom - kButton.top,
                             probe.Handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
    UpdateWindow(button);
    // The button as the screen shows it, once it has painted and stays so.
    WaitUntil([&] {
      Picture now = ScreenPicture(kButton);
      const bool same =
          now.pixels == shown.pixels && now.pixels.front() != PatternWindow::ColourAt(kButton.left, kButton.top);
      shown = std::move(now);
      return same;
    });
    frameShown = ScreenPicture(kFrame);
  }
  ~ProbeWithButton() { DestroyWindow(button); }

  PatternWindow probe{kFrame};
  HWND button = nullptr;
  Picture shown;       // the button
  Picture frameShown;  // the whole window, the button on it
};

// Tab steps from the window down to its control under the pointer: the click takes the button.
TEST_F(OverlayTest, TabThenAClickTakesTheControlUnderThePointer) {
  ProbeWithButton window;
  ASSERT_NE(window.button, nullptr);
  Program program;
  HWND overlay = OpenByHotkey(program);
  ASSERT_NE(overlay, nullptr);
  ASSERT_TRUE(MoveMouse(ProbeWithButton::kOnButton.x, ProbeWithButton::kOnButton.y));
  PressKeys({VK_TAB});
  DragMouse(ProbeWithButton::kOnButton, ProbeWithButton::kOnButton);
  EXPECT_TRUE(WaitUntil([&] { return SelectionHandleShownAt(ProbeWithButton::kButton); }))
      << "the button is not the selection";
  PressKeys({VK_RETURN});
  ExpectSavedAsShown(ProbeWithButton::kButton, window.shown);
}

// The wheel turned towards the user steps down to the control under the pointer, turned away back
// up to its window, as Tab and Shift+Tab do: each step shows as the outline, and the click takes
// the window again.
TEST_F(OverlayTest, TheWheelAndShiftTabStepDownToTheControlAndBackUp) {
  ProbeWithButton window;
  ASSERT_NE(window.button, nullptr);
  Program program;
  HWND overlay = OpenByHotkey(program);
  ASSERT_NE(overlay, nullptr);
  ASSERT_TRUE(MoveMouse(ProbeWithButton::kOnButton.x, ProbeWithButton::kOnButton.y));
  EXPECT_TRUE(WaitUntil([&] { return OutlineShownAt(ProbeWithButton::kFrame); })) << "the window is not outlined";

  TurnWheel(-1);
  EXPECT_TRUE(WaitUntil([&] { return OutlineLinesAt(ProbeWithButton::kButton); })) << "the wheel did not step down";
  TurnWheel(1);
  EXPECT_TRUE(WaitUntil([&] { return OutlineShownAt(ProbeWithButton::kFrame); })) << "the wheel did not step up";
  PressKeys({VK_TAB});
  EXPECT_TRUE(WaitUntil([&] { return OutlineLinesAt(ProbeWithButton::kButton); })) << "Tab did not step down";
  PressCombination({VK_SHIFT}, VK_TAB);
  EXPECT_TRUE(WaitUntil([&] { return OutlineShownAt(ProbeWithButton::kFrame); })) << "Shift+Tab did not step up";

  DragMouse(ProbeWithButton::kOnButton, ProbeWithButton::kOnButton);
  EXPECT_TRUE(WaitUntil([&] { return SelectionHandleShownAt(ProbeWithButton::kFrame); }))
      << "the window is not the selection";
  PressKeys({VK_RETURN});
  ExpectSavedAsShown(ProbeWithButton::kFrame, window.frameShown);
}

// The arrows move a drawn rectangle by one pixel, by ten with Ctrl; the shot is taken from there.
TEST_F(OverlayTest, ArrowsMoveTheRectangleByOneAndCtrlByTen) {
  Program program;
  HWND overlay = OpenByHotkey(program);
  ASSERT_NE(overlay, nullptr);
  const RECT area{203, 151, 517, 389};
  Select(area, {area.left, area.top});
  MoveMouse(20, 20);  // the pointer away, so that the rectangle alone moves
  PressKeys({VK_RIGHT});
  PressCombination({VK_CONTROL}, VK_DOWN);
  const RECT moved{area.left + 1, area.top + 10, area.right + 1, area.bottom + 10};
  EXPECT_TRUE(WaitUntil([&] { return OutlineShownAt(moved); })) << "the rectangle did not move";
  PressKeys({VK_RETURN});
  ExpectSavedArea(moved);
}

// Shift with the arrows moves the right edge (left and right) or the bottom edge (up and down) of a
// drawn rectangle, by one pixel or, with Ctrl too, by ten: it grows and shrinks, its top-left stays.
TEST_F(OverlayTest, ShiftArrowsMoveTheRightAndBottomEdges) {
  struct Case {
    std::vector<WORD> modifiers;
    WORD arrow;
    int right, bottom;  // how far each edge moves
  };
  const Case cases[] = {
      {{VK_SHIFT}, VK_RIGHT, 1, 0},
      {{VK_SHIFT}, VK_DOWN, 0, 1},
      {{VK_SHIFT}, VK_LEFT, -1, 0},
      {{VK_SHIFT}, VK_UP, 0, -1},
      {{VK_CONTROL, VK_SHIFT}, VK_RIGHT, 10, 0},
      {{VK_CONTROL, VK_SHIFT}, VK_UP, 0, -10},
  };
  Program program;
  HWND overlay = OpenByHotkey(program);
  ASSERT_NE(overlay, nullptr);
  RECT area{203, 151, 517, 389};
  Select(area, {area.left, area.top});
  MoveMouse(20, 20);  // the pointer away, so that the rectangle alone changes
  for (const Case& c : cases) {
    PressCombination(c.modifiers, c.arrow);
    area.right += c.right;
    area.bottom += c.bottom;
    EXPECT_TRUE(WaitUntil([&] { return OutlineShownAt(area) && SelectionHandleShownAt(area); }))
        << "arrow " << c.arrow << " with " << c.modifiers.size() << " modifiers: not at " << area.right << ","
        << area.bottom;
  }
  PressKeys({VK_RETURN});
  ExpectSavedArea({203, 151, 517 + 10, 389 - 10});
}

// Shift held while drawing keeps a square: the longer side wins.
TEST_F(OverlayTest, AShiftDragDrawsASquare) {
  Program program;
  HWND overlay = OpenByHotkey(program);
  ASSERT_NE(overlay, nullptr);
  // Shift goes down before the release, after the last move: under Wine a move of the pointer
  // takes the modifiers' state from the X server, which knows nothing of keys sent as input.
  ASSERT_TRUE(MoveMouse(200, 150));
  MouseButton(MOUSEEVENTF_LEFTDOWN);
  ASSERT_TRUE(MoveMouse(280, 200));
  ASSERT_TRUE(MoveMouse(359, 249));
  HoldKey(VK_SHIFT, true);
  MouseButton(MOUSEEVENTF_LEFTUP);
  HoldKey(VK_SHIFT, false);
  const RECT square{200, 150, 360, 310};
  EXPECT_TRUE(WaitUntil([&] { return OutlineShownAt(square); })) << "no square";
  PressKeys({VK_RETURN});
  ExpectSavedArea(square);
}

// With no rectangle the arrows move the pointer (Ctrl by ten pixels); C copies the colour under it
// as #RRGGBB and closes the overlay without a shot.
TEST_F(OverlayTest, ArrowsMoveThePointerAndCCopiesTheColourUnderIt) {
  ClearClipboard();
  Program program;
  HWND overlay = OpenByHotkey(program);
  ASSERT_NE(overlay, nullptr);
  ASSERT_TRUE(MoveMouse(310, 124));
  PressCombination({VK_CONTROL}, VK_RIGHT);
  PressKeys({VK_RIGHT, VK_UP});
  EXPECT_TRUE(WaitUntil([] {
    POINT at{};
    return GetCursorPos(&at) && at.x == 321 && at.y == 123;
  })) << "the pointer did not move";
  PressKeys({'C'});
  const COLORREF colour = PatternWindow::ColourAt(321, 123);
  wchar_t expected[16];
  swprintf(expected, 16, L"#%02X%02X%02X", GetRValue(colour), GetGValue(colour), GetBValue(colour));
  EXPECT_TRUE(WaitUntil([&] { return ClipboardText() == expected; })) << "clipboard: " << ClipboardText().size();
  EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(overlay); }));
  ExpectNothingWritten();
  EXPECT_TRUE(program.Running());
}

// While a rectangle is drawn, its size label sits above it and the loupe right of and below the
// pointer, magnifying the frozen pixels around it; the shot has none of that, nor the dimming.
TEST_F(OverlayTest, TheLabelAndTheLoupeShowWhereTheyBelongWhileDrawing) {
  Program program;
  HWND overlay = OpenByHotkey(program);
  ASSERT_NE(overlay, nullptr);
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  auto scaled = [dpi](int pixels) { return (pixels * dpi + 48) / 96; };
  const RECT area{300, 300, 501, 401};
  ASSERT_TRUE(MoveMouse(area.left, area.top));
  MouseButton(MOUSEEVENTF_LEFTDOWN);
  ASSERT_TRUE(MoveMouse(400, 350));
  ASSERT_TRUE(MoveMouse(area.right - 1, area.bottom - 1));
  const int cell = scaled(8);
  const POINT loupe{area.right - 1 + scaled(20), area.bottom - 1 + scaled(20)};
  auto pixel = [](int x, int y) { return ScreenPicture({x, y, x + 1, y + 1}).pixels.front(); };
  // The middle of the loupe's centre cell is the pointer's pixel; its first cell is 7 pixels up
  // and left of it.
  EXPECT_TRUE(WaitUntil([&] {
    return pixel(loupe.x + 7 * cell + cell / 2, loupe.y + 7 * cell + cell / 2) ==
               PatternWindow::ColourAt(area.right - 1, area.bottom - 1) &&
           pixel(loupe.x + cell / 2, loupe.y + cell / 2) == PatternWindow::ColourAt(area.right - 8, area.bottom - 8);
  })) << "no loupe right of and below the pointer";
  // The label's dark box ends a gap above the outline, from the selection's left.
  EXPECT_EQ(pixel(area.left + 1, area.top - 1 - scaled(4) - 1), RGB(32, 32, 32)) << "no label above the rectangle";
  MouseButton(MOUSEEVENTF_LEFTUP);
  PressKeys({VK_RETURN});
  ExpectSavedArea(area);
}

// The two settings of the Main page: no dimming, and no loupe until Z shows it.
TEST_F(OverlayTest, TheDimmingAndTheLoupeFollowTheirSettings) {
  registry::WriteNumber(L"OverlayDimming", 0);
  registry::WriteNumber(L"OverlayLoupe", 0);
  Program program;
  HWND overlay = OpenByHotkey(program);
  ASSERT_NE(overlay, nullptr);
  const RECT area{300, 300, 501, 401};
  DragMouse({area.left, area.top}, {area.right - 1, area.bottom - 1});
  MoveMouse(700, 500);
  const RECT outside{300, 150, 700, 250};  // above the rectangle and its label
  const RECT loupe{720, 520, 820, 620};
  EXPECT_TRUE(WaitUntil([&] { return SelectionHandleShownAt(area); }));
  EXPECT_TRUE(PatternShownAt(outside)) << "dimmed";
  EXPECT_TRUE(PatternShownAt(loupe)) << "a loupe shown";
  PressKeys({'Z'});
  EXPECT_TRUE(WaitUntil([&] { return !PatternShownAt(loupe); })) << "Z showed no loupe";
  PressKeys({VK_RETURN});
  ExpectSavedArea(area);
}

// F1 shows the list of the keys in the middle of the pointer's monitor, and hides it again.
TEST_F(OverlayTest, F1ShowsAndHidesTheListOfKeys) {
  Program program;
  HWND overlay = OpenByHotkey(program);
  ASSERT_NE(overlay, nullptr);
  const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  const RECT middle{width / 2 - 20, height / 2 - 20, width / 2 + 20, height / 2 + 20};
  auto panelShown = [&] {
    const std::vector<COLORREF> pixels = ScreenPicture(middle).pixels;
    return std::count(pixels.begin(), pixels.end(), RGB(32, 32, 32)) > static_cast<long>(pixels.size() / 2);
  };
  ASSERT_FALSE(panelShown());
  PressKeys({VK_F1});
  EXPECT_TRUE(WaitUntil(panelShown)) << "no list of keys";
  PressKeys({VK_F1});
  EXPECT_TRUE(WaitUntil([&] { return !panelShown(); })) << "the list stayed";
  PressKeys({VK_ESCAPE});
}

TEST_F(OverlayTest, HotkeysDoNothingWhileTheOverlayIsShown) {
  Program program;
  HWND overlay = OpenByHotkey(program);
  ASSERT_NE(overlay, nullptr);
  PressCombination({}, VK_SNAPSHOT);  // a full-screen shot, were the overlay not shown
  ExpectNothingWritten();
  EXPECT_TRUE(IsWindowVisible(overlay));
  CloseOverlay(overlay, VK_ESCAPE, {0, 0, 100, 100});

  // Hidden again, the overlay lets the hotkeys through.
  PressCombination({}, VK_SNAPSHOT);
  EXPECT_TRUE(WaitUntil([&] { return folder_.Files().size() == 1; }));
}

TEST_F(OverlayTest, ThePopupMenuAppliesAndCancels) {
  Program program;
  HWND overlay = OpenByHotkey(program);
  ASSERT_NE(overlay, nullptr);

  // "Cancel", the second item, closes without a shot.
  const RECT area{100, 120, 260, 230};
  Select(area, {area.right, area.bottom});
  ASSERT_NE(OpenPopupMenu({150, 150}), nullptr);
  PressKeys({VK_DOWN, VK_DOWN, VK_RETURN});
  EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(overlay) && PatternShownAt(area); }));
  ExpectNothingWritten();

  // "Apply", the first, takes the area.
  ASSERT_EQ(OpenByHotkey(program), overlay);
  Select(area, {area.right, area.bottom});
  ASSERT_NE(OpenPopupMenu({150, 150}), nullptr);
  PressKeys({VK_DOWN, VK_RETURN});
  ExpectSavedArea(area);
}

// Started with /screenshot_selected in work mode 1: the program ends once the overlay closes,
// with the area saved after Enter and nothing saved after Esc.
TEST_F(OverlayTest, AOneShotRunEndsWhenTheOverlayCloses) {
  for (bool take : {true, false}) {
    SCOPED_TRACE(take ? "Enter" : "Esc");
    Program program(L"/screenshot_selected");
    HWND overlay = WaitForOverlay(program);
    ASSERT_NE(overlay, nullptr);
    const RECT area{640, 480, 900, 700};
    Select(area, {area.right, area.bottom});  // up and to the left
    PressKeys({take ? WORD{VK_RETURN} : WORD{VK_ESCAPE}});

    // A run whose area was not chosen says it was cancelled.
    EXPECT_EQ(program.WaitForExit(), std::optional<DWORD>(take ? 0 : 7));
    if (take) {
      ExpectSavedArea(area);
      for (const std::wstring& file : folder_.Files())
        DeleteFileW((folder_.Path() + L"\\" + file).c_str());
    } else {
      EXPECT_TRUE(folder_.Files().empty());
    }
    EXPECT_EQ(registry::ReadNumber(L"WorkMode"), std::optional<DWORD>(kAutosave));
  }
}

// In the series mode the confirmed area is shot at once and then by the timer, from the live
// screen, until the count is reached.
TEST_F(OverlayTest, AnAreaSeriesWritesItsCountOfShotsOfThatArea) {
  registry::WriteNumber(L"WorkMode", 2);
  registry::WriteText(L"DirSaveSerial", folder_.Path());
  registry::WriteNumber(L"GraphFormatSerial", 0);
  registry::WriteNumber(L"ManualSerial", 0);
  registry::WriteNumber(L"IntervalOfTime", 3);
  registry::WriteNumber(L"QuantityOfScreenshots", 3);
  registry::WriteNumber(L"TrayIconEnabled", 0);  // the later shots see the live screen
  Program program;
  HWND overlay = OpenByHotkey(program);
  ASSERT_NE(overlay, nullptr);
  WaitUntil([] { return false; }, 500ms);
  EXPECT_TRUE(folder_.Files().empty());  // nothing before the area is confirmed

  const RECT area{100, 120, 300, 260};
  Select(area, {area.left, area.top});
  PressKeys({VK_RETURN});
  EXPECT_TRUE(WaitUntil([&] { return folder_.Files().size() >= 3; }));
  WaitUntil([] { return false; }, 1500ms);  // five periods more
  ASSERT_EQ(folder_.Files().size(), 3u);
  for (const std::wstring& file : folder_.Files()) {
    std::optional<Picture> picture;
    WaitUntil([&] { return (picture = ReadBmp(ReadFileBytes(folder_.Path() + L"\\" + file))).has_value(); }, 5s);
    ASSERT_TRUE(picture.has_value()) << file;
    ExpectPatternOf(*picture, area);
  }
  EXPECT_TRUE(program.Running());
}

// The five hotkeys that are on at first hold their default combinations once the program has
// started; the sixth, Pin an area, is off and leaves its combination free.
TEST(DefaultHotkeys, AllFiveAreRegistered) {
  registry::DeleteSettings();
  Program program;
  ASSERT_TRUE(WaitUntilStarted(program));
  for (UINT modifiers : {0u, UINT{MOD_ALT}, UINT{MOD_CONTROL}, UINT{MOD_SHIFT}, UINT{MOD_CONTROL | MOD_SHIFT}}) {
    EXPECT_FALSE(RegisterHotKey(nullptr, 0x7FF2, modifiers, VK_SNAPSHOT)) << modifiers;
    UnregisterHotKey(nullptr, 0x7FF2);
  }
  EXPECT_TRUE(RegisterHotKey(nullptr, 0x7FF2, MOD_CONTROL | MOD_ALT, VK_SNAPSHOT));
  UnregisterHotKey(nullptr, 0x7FF2);
  registry::DeleteSettings();
}

}  // namespace
}  // namespace e2e
