#include "hotkeys/held_hotkeys.h"

#include <gtest/gtest.h>

#include <set>

namespace tessellum {
namespace {

constexpr unsigned kPrintScreen = 0x2C;
constexpr unsigned kLetterA = 'A';

TEST(HeldHotkeys, AHeldKeyActsOnceUntilItIsSeenUp) {
  HeldHotkeys keys;
  std::set<unsigned> down = {kPrintScreen};
  const auto isDown = [&](unsigned key) { return down.count(key) > 0; };
  EXPECT_FALSE(keys.AnyHeld());
  EXPECT_TRUE(keys.Press(1, kPrintScreen));
  for (int repeat = 0; repeat < 19; ++repeat) {
    keys.ReleaseKeysUp(isDown);
    EXPECT_FALSE(keys.Press(1, kPrintScreen)) << "repeat " << repeat;
  }
  // Another hotkey pressed meanwhile acts on its own.
  down.insert(kLetterA);
  EXPECT_TRUE(keys.Press(3, kLetterA));
  down.erase(kPrintScreen);
  keys.ReleaseKeysUp(isDown);
  EXPECT_TRUE(keys.AnyHeld()) << "hotkey 3's key is still down";
  EXPECT_TRUE(keys.Press(1, kPrintScreen)) << "a new press";
  down.clear();
  keys.ReleaseKeysUp(isDown);
  EXPECT_FALSE(keys.AnyHeld());
  EXPECT_FALSE(keys.Press(0, kPrintScreen));
  EXPECT_FALSE(keys.Press(6, kPrintScreen));
}

}  // namespace
}  // namespace tessellum
