// The Hotkeys page's notice that the system takes PrintScreen: hidden, the page closes up; shown
// again, everything is where the page's layout put it.
#include <gtest/gtest.h>

#include "hotkeys/win32/printscreen_notice.h"
#include "settings_page_host.h"
#include "ui/window.h"

namespace tessellum {
namespace {

// A client rectangle starts at (0, 0), so its bottom is the height.
int PageHeight(HWND page) {
  RECT rect;
  GetClientRect(page, &rect);
  return rect.bottom;
}

TEST(PrintScreenNotice, HiddenThePageClosesUpAndShownItOpensAgain) {
  testing::SettingsPageHost host(Page::Hotkeys);
  HWND page = host.Dialog();
  // Measured before the first call, since every later expectation is relative to this untouched
  // layout.
  const RECT notice = ui::RectInParent(host.Item(IDC_PRINTSCREEN_NOTICE));
  const RECT group = ui::RectInParent(host.Item(IDC_HOTKEY_FULL_SCREEN_GROUP));
  const RECT lastOption = ui::RectInParent(host.Item(IDC_PRINTSCREEN_WARNING));
  const int height = PageHeight(page);
  // Runs from top to top, so it includes the gap under the notice: tops of 10 and 40 give 30, and
  // hiding must move the group to 10.
  const int band = group.top - notice.top;
  // With a band of zero, the position checks below would pass even if nothing moved.
  ASSERT_GT(band, 0);

  EXPECT_FALSE(ShowPrintScreenNotice(page, true)) << "shown already";
  ASSERT_TRUE(ShowPrintScreenNotice(page, false));
  EXPECT_FALSE(IsWindowVisible(host.Item(IDC_PRINTSCREEN_NOTICE)));
  EXPECT_EQ(ui::RectInParent(host.Item(IDC_HOTKEY_FULL_SCREEN_GROUP)).top, notice.top)
      << "the first group takes the top";
  EXPECT_EQ(ui::RectInParent(host.Item(IDC_PRINTSCREEN_WARNING)).top, lastOption.top - band);
  EXPECT_EQ(PageHeight(page), height - band);
  // If this repeat took the band away again, the single show below would leave the page too short.
  EXPECT_FALSE(ShowPrintScreenNotice(page, false)) << "hidden already";

  ASSERT_TRUE(ShowPrintScreenNotice(page, true));
  EXPECT_TRUE(IsWindowVisible(host.Item(IDC_PRINTSCREEN_NOTICE)));
  EXPECT_EQ(ui::RectInParent(host.Item(IDC_PRINTSCREEN_NOTICE)).top, notice.top);
  EXPECT_EQ(ui::RectInParent(host.Item(IDC_HOTKEY_FULL_SCREEN_GROUP)).top, group.top);
  EXPECT_EQ(PageHeight(page), height);
}

}  // namespace
}  // namespace tessellum
