// Alt+PrintScreen on a window whose frame reaches past the screen: a maximised one, and one moved
// partly off the screen. The shot holds what the screen shows of it, not a black picture.
#include <gtest/gtest.h>

#include "driver.h"

namespace e2e {
namespace {

constexpr COLORREF kWindowColour = RGB(0, 128, 255);
constexpr wchar_t kWindowClass[] = L"TessellumTestWindow";

// A top-level window of the test, filled with one colour.
class ColouredWindow {
 public:
  ColouredWindow() {
    brush_ = CreateSolidBrush(kWindowColour);
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kWindowClass;
    windowClass.hbrBackground = brush_;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    RegisterClassW(&windowClass);
    hwnd_ = CreateWindowExW(0, kWindowClass, L"Window to shoot", WS_OVERLAPPEDWINDOW, 100, 100, 400, 300, nullptr,
                            nullptr, GetModuleHandleW(nullptr), nullptr);
  }
  ~ColouredWindow() {
    DestroyWindow(hwnd_);
    UnregisterClassW(kWindowClass, GetModuleHandleW(nullptr));
    DeleteObject(brush_);
  }
  HWND Handle() const { return hwnd_; }

 private:
  HBRUSH brush_ = nullptr;
  HWND hwnd_ = nullptr;
};

struct WindowCase {
  const char* story;
  bool maximise;
  int overhang;  // pixels past the right edge of the screen, for a window that is not maximised
};

class WindowShot : public CleanSettingsTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(WindowShot, HoldsWhatTheScreenShowsOfTheWindow) {
  TempDirectory folder;
  registry::WriteNumber(L"WorkMode", 1);
  registry::WriteText(L"DirAutosave", folder.Path());
  registry::WriteNumber(L"GraphFormatAutosave", 0);
  registry::WriteNumber(L"IncludeCursor", 0);
  registry::WriteNumber(L"TrayIconEnabled", 0);
  const RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};

  Program program;
  ASSERT_TRUE(WaitUntilStarted(program));
  ColouredWindow window;
  if (GetParam().maximise) {
    // Where a maximised window lies, its borders past every edge of the screen. (Maximised for
    // real, Wine without a window manager shows such a window black on the screen itself.)
    SetWindowPos(window.Handle(), nullptr, screen.left - 4, screen.top - 4, screen.right - screen.left + 8,
                 screen.bottom - screen.top + 8, SWP_NOZORDER | SWP_SHOWWINDOW);
  } else {
    SetWindowPos(window.Handle(), nullptr, screen.right - 400 + GetParam().overhang, 100, 400, 300,
                 SWP_NOZORDER | SWP_SHOWWINDOW);
  }
  SetForegroundWindow(window.Handle());
  ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == window.Handle(); }));
  RECT frame;
  GetWindowRect(window.Handle(), &frame);
  // The frame reaches past the screen: a maximised window's borders lie outside it.
  ASSERT_TRUE(frame.left < screen.left || frame.right > screen.right)
      << "frame " << frame.left << "," << frame.top << ".." << frame.right << "," << frame.bottom;
  RECT visible;
  IntersectRect(&visible, &frame, &screen);
  // The window's middle shows its colour on the screen before the shot is taken.
  const POINT middle{(visible.left + visible.right) / 2, (visible.top + visible.bottom) / 2};
  COLORREF seen = 0;
  ASSERT_TRUE(WaitUntil([&] {
    UpdateWindow(window.Handle());
    seen = ScreenPicture({middle.x, middle.y, middle.x + 1, middle.y + 1}).pixels.front();
    return seen == kWindowColour;
  })) << std::hex << seen << " at " << std::dec << middle.x << "," << middle.y << " of " << frame.left << ","
      << frame.top << ".." << frame.right << "," << frame.bottom;

  PressCombination({VK_MENU}, VK_SNAPSHOT);
  std::optional<Picture> picture;
  ASSERT_TRUE(WaitUntil([&] {
    const auto files = folder.Files();
    return files.size() == 1 && (picture = ReadBmp(ReadFileBytes(folder.Path() + L"\\" + files.front()))).has_value();
  }));
  EXPECT_EQ(picture->width, visible.right - visible.left) << "frame " << frame.left << ".." << frame.right;
  EXPECT_EQ(picture->height, visible.bottom - visible.top) << "frame " << frame.top << ".." << frame.bottom;
  EXPECT_EQ(picture->At(middle.x - visible.left, middle.y - visible.top), kWindowColour);
  // Before, such a shot was black all over.
  const int notBlack = picture->Mismatches([](int, int) { return RGB(0, 0, 0); });
  EXPECT_GT(notBlack, picture->width * picture->height / 2) << "the shot is mostly black";
}

INSTANTIATE_TEST_SUITE_P(E2e, WindowShot,
                         ::testing::Values(WindowCase{"WhereAMaximisedWindowLies", true, 0},
                                           WindowCase{"PastTheRightEdge", false, 76}),
                         [](const ::testing::TestParamInfo<WindowCase>& info) {
                           return std::string(info.param.story);
                         });

}  // namespace
}  // namespace e2e
