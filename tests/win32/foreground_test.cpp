// Taking the foreground: the window ends in front and keeps its own stay-on-top state.
#include "ui/foreground.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace tessellum {
namespace {

// Makes small visible popups and checks that a live one reaches the foreground with its topmost
// style unchanged, while a null or destroyed handle is refused.
HWND MakeWindow(DWORD exStyle) {
  return CreateWindowExW(exStyle, L"STATIC", L"probe", WS_POPUP | WS_VISIBLE, 40, 40, 80, 60,
                         nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
}

bool Topmost(HWND window) { return (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

TEST(BringWindowToForeground, NoWindowIsNeverBroughtForward) {
  EXPECT_FALSE(ui::BringWindowToForeground(nullptr));
  HWND gone = MakeWindow(0);
  DestroyWindow(gone);
  EXPECT_FALSE(ui::BringWindowToForeground(gone));
}

TEST(BringWindowToForeground, TheWindowComesInFrontAndKeepsItsStayOnTopState) {
  for (bool topmost : {false, true}) {
    HWND front = MakeWindow(0);
    HWND window = MakeWindow(topmost ? WS_EX_TOPMOST : 0);
    // Another window must hold the foreground first, or the later check would pass without any
    // change.
    SetForegroundWindow(front);
    ASSERT_EQ(GetForegroundWindow(), front);

    EXPECT_TRUE(ui::BringWindowToForeground(window)) << topmost;
    EXPECT_EQ(GetForegroundWindow(), window) << topmost;
    // A window raised by making it topmost for a moment would fail here if the style stayed set,
    // or was lost from a topmost one.
    EXPECT_EQ(Topmost(window), topmost);

    DestroyWindow(window);
    DestroyWindow(front);
  }
}

}  // namespace
}  // namespace tessellum
