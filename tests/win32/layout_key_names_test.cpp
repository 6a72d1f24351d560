// Key names from the keyboard layout, and combinations written and read back with them.
#include <gtest/gtest.h>
#include <windows.h>

#include "settings/shortcut_text.h"
#include "hotkeys/win32/layout_key_names.h"

namespace tessellum {
namespace {

TEST(LayoutKeyNames, NameKeysBeyondTheFixedOnes) {
  LayoutKeyNames layout;
  EXPECT_FALSE(layout.LayoutKeyName(VK_OEM_1).empty());
  EXPECT_FALSE(layout.LayoutKeyName(VK_MULTIPLY).empty());
  EXPECT_EQ(layout.LayoutKeyName(0), "");
  EXPECT_EQ(layout.LayoutKeyName(0x150), "");
  // Keys that share a plain scan code have names of their own.
  EXPECT_NE(layout.LayoutKeyName(VK_DIVIDE), layout.LayoutKeyName(VK_OEM_2));
  EXPECT_NE(layout.LayoutKeyName(VK_SNAPSHOT), layout.LayoutKeyName(VK_MULTIPLY));
  EXPECT_NE(layout.LayoutKeyName(VK_NUMLOCK), layout.LayoutKeyName(VK_PAUSE));
}

TEST(LayoutKeyNames, EveryNamedCombinationComesBackTheSame) {
  // PrintScreen and the keypad's "*" must not read back as each other.
  LayoutKeyNames names;
  ShortCut print = static_cast<ShortCut>(VK_SNAPSHOT | kShortCutCtrl);
  EXPECT_EQ(ParseShortcutText(ShortcutText(print, names), names), print);

  LayoutKeyNames layout;
  int named = 0;
  for (int key = 8; key <= 0xFF; ++key) {
    ShortCut shortCut = static_cast<ShortCut>(key | kShortCutCtrl | kShortCutAlt);
    std::string text = ShortcutText(shortCut, layout);
    if (text.empty()) continue;
    ++named;
    // A name that a lower code shares reads back as that code, under the same name.
    ShortCut back = ParseShortcutText(text, layout);
    EXPECT_NE(back, 0) << text;
    EXPECT_EQ(ShortcutText(back, layout), text) << key;
  }
  EXPECT_GT(named, 100);
}

}  // namespace
}  // namespace tessellum
