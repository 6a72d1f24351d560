#include <gtest/gtest.h>

#include "fakes/fake_key_names.h"
#include "settings/shortcut_text.h"

namespace tessellum {
namespace {

constexpr ShortCut kShift = kShortCutShift;
constexpr ShortCut kCtrl = kShortCutCtrl;
constexpr ShortCut kAlt = kShortCutAlt;

struct TextCase {
  ShortCut shortCut;
  std::string text;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.text; }

class ShortcutTextWriting : public ::testing::TestWithParam<TextCase> {};

TEST_P(ShortcutTextWriting, GivesPrefixesInOrderThenTheKeyName) {
  testing::FakeKeyNames layout;
  EXPECT_EQ(ShortcutText(GetParam().shortCut, layout), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ShortcutTextWriting,
    ::testing::Values(
        TextCase{'A', "A"}, TextCase{'Z' | kCtrl, "Ctrl+Z"}, TextCase{'7' | kAlt, "Alt+7"},
        TextCase{'K' | kAlt | kCtrl | kShift, "Shift+Ctrl+Alt+K"},
        TextCase{0x70 | kShift, "Shift+F1"}, TextCase{0x87, "F24"},
        TextCase{0x08, "BkSp"}, TextCase{0x09, "Tab"}, TextCase{0x0D | kCtrl, "Ctrl+Enter"},
        TextCase{0x1B, "Esc"}, TextCase{0x20 | kAlt, "Alt+Space"}, TextCase{0x21, "PgUp"},
        TextCase{0x22, "PgDn"}, TextCase{0x23, "End"}, TextCase{0x24, "Home"},
        TextCase{0x25, "Left"}, TextCase{0x26, "Up"}, TextCase{0x27, "Right"},
        TextCase{0x28, "Down"}, TextCase{0x2D, "Ins"}, TextCase{0x2E | kCtrl | kAlt, "Ctrl+Alt+Del"},
        // The keypad's digits are written as plain digits; other keys as the layout names them.
        TextCase{0x60, "0"}, TextCase{0x69 | kCtrl, "Ctrl+9"}, TextCase{0x6A, "Num *"},
        TextCase{0x2C | kCtrl, "Ctrl+Prnt Scrn"}, TextCase{0xBA | kShift, "Shift+;"},
        // No key, or a key without a name: no text.
        TextCase{0, ""}, TextCase{kCtrl | kAlt, ""}, TextCase{0xE8 | kCtrl, ""}));

struct ReadCase {
  std::string text;
  ShortCut shortCut;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ShortcutTextReading : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ShortcutTextReading, FindsTheLowestMatchingCode) {
  testing::FakeKeyNames layout;
  EXPECT_EQ(ParseShortcutText(GetParam().text, layout), GetParam().shortCut);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ShortcutTextReading,
    ::testing::Values(
        ReadCase{"Shift+Ctrl+Alt+K", 'K' | kShift | kCtrl | kAlt},
        // Prefixes in any order and letter case; "^" is Ctrl.
        ReadCase{"alt+SHIFT+k", 'K' | kShift | kAlt}, ReadCase{"^F5", 0x74 | kCtrl},
        ReadCase{"^alt+del", 0x2E | kCtrl | kAlt}, ReadCase{"ctrl+ctrl+A", 'A' | kCtrl},
        ReadCase{"bksp", 0x08}, ReadCase{"pgdn", 0x22}, ReadCase{"f24", 0x87},
        // The keypad's digits come back as the main row's.
        ReadCase{"Ctrl+5", '5' | kCtrl},
        ReadCase{"num *", 0x6A}, ReadCase{"Alt+Prnt Scrn", 0x2C | kAlt}, ReadCase{";", 0xBA},
        // Two codes named alike: the lower wins. Names above 255 count up to code 597.
        ReadCase{"Pause", 0x13}, ReadCase{"Extra", 0x150}, ReadCase{"Beyond", 0},
        // Nothing that names a key stands for no combination.
        ReadCase{"", 0}, ReadCase{"Ctrl+", 0}, ReadCase{"^", 0}, ReadCase{"Ctrl+Nothing", 0},
        ReadCase{"A+Ctrl", 0}, ReadCase{" A", 0}, ReadCase{"Ctrl+Shift", 0}));

TEST(ShortcutText, EveryCombinationOfANamedKeyComesBackAsWritten) {
  testing::FakeKeyNames layout;
  for (int key = 8; key <= 0xFF; ++key) {
    for (int modifiers : {0, kShift | 0, kCtrl | kAlt, kShift | kCtrl | kAlt}) {
      ShortCut shortCut = static_cast<ShortCut>(key | modifiers);
      std::string text = ShortcutText(shortCut, layout);
      if (text.empty()) continue;
      ShortCut back = ParseShortcutText(text, layout);
      // Only names that a lower code shares come back as that lower code.
      bool shared = key >= 0x60 && key <= 0x69;
      if (!shared) {
        EXPECT_EQ(back, shortCut) << text;
      }
      EXPECT_EQ(ShortcutText(back, layout), text);
    }
  }
}

}  // namespace
}  // namespace tessellum
