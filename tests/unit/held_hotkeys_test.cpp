#include "hotkeys/held_hotkeys.h"

#include <gtest/gtest.h>

namespace tessellum {
namespace {

TEST(HeldHotkeys, AHeldKeyActsOnceUntilItIsReleased) {
  HeldHotkeys keys;
  EXPECT_FALSE(keys.AnyHeld());
  EXPECT_TRUE(keys.Press(1));
  for (int repeat = 0; repeat < 19; ++repeat) EXPECT_FALSE(keys.Press(1)) << "repeat " << repeat;
  // Another hotkey pressed meanwhile acts on its own.
  EXPECT_TRUE(keys.Press(3));
  keys.Released(1);
  EXPECT_FALSE(keys.Held(1));
  EXPECT_TRUE(keys.AnyHeld());
  EXPECT_TRUE(keys.Press(1)) << "a new press";
  keys.Released(1);
  keys.Released(3);
  EXPECT_FALSE(keys.AnyHeld());
  EXPECT_FALSE(keys.Press(0));
  EXPECT_FALSE(keys.Press(6));
}

}  // namespace
}  // namespace tessellum
