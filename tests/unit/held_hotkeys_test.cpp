#include "hotkeys/held_hotkeys.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

namespace tessellum {
namespace {

constexpr unsigned kPrintScreen = 0x2C;
constexpr unsigned kLetterA = 'A';
constexpr std::uint32_t kWindowMs = 750;

class HeldHotkeysTest : public testing::Test {
 protected:
  void SeeKeys(std::uint32_t now) {
    keys.ReleaseKeysUp([this](unsigned key) { return down.count(key) > 0; }, now);
  }

  HeldHotkeys keys{kWindowMs};
  std::set<unsigned> down;
};

TEST_F(HeldHotkeysTest, AHeldKeyActsOnceUntilItIsSeenUp) {
  down = {kPrintScreen};
  EXPECT_FALSE(keys.AnyHeld());
  EXPECT_TRUE(keys.Press(1, kPrintScreen, 1000, true, 1000));
  for (std::uint32_t repeat = 1; repeat < 20; ++repeat) {
    SeeKeys(1000 + repeat * 30);
    const std::uint32_t time = 1000 + repeat * 30;
    EXPECT_FALSE(keys.Press(1, kPrintScreen, time, true, time)) << "repeat " << repeat;
  }
  // Another hotkey pressed meanwhile acts on its own.
  down.insert(kLetterA);
  EXPECT_TRUE(keys.Press(3, kLetterA, 1700, true, 1700));
  down.erase(kPrintScreen);
  SeeKeys(1800);
  EXPECT_TRUE(keys.AnyHeld()) << "hotkey 3's key is still down";
  EXPECT_TRUE(keys.Press(1, kPrintScreen, 2500, true, 2500)) << "a new press";
  down.clear();
  SeeKeys(2600);
  EXPECT_FALSE(keys.AnyHeld());
  EXPECT_FALSE(keys.Press(0, kPrintScreen, 3000, true, 3000));
  EXPECT_FALSE(keys.Press(6, kPrintScreen, 3000, true, 3000));
}

// The program was busy with the first shot while the key was held and let go: the repeats wait in
// the queue and are read only once the key is seen up.
TEST_F(HeldHotkeysTest, RepeatsReadAfterTheKeyWasSeenUpDoNothing) {
  down = {kPrintScreen};
  EXPECT_TRUE(keys.Press(1, kPrintScreen, 1000, true, 1000));
  down.clear();
  SeeKeys(1900);  // after the shot
  for (std::uint32_t repeat = 1; repeat < 20; ++repeat) {
    EXPECT_FALSE(keys.Press(1, kPrintScreen, 1000 + repeat * 30, false, 1900 + repeat)) << "repeat " << repeat;
  }
  EXPECT_TRUE(keys.Press(1, kPrintScreen, 2100, true, 2100)) << "the next press, made after the key was seen up";
}

// Taps sent back to back: each key-up comes before its press is read, so each press acts.
TEST_F(HeldHotkeysTest, TapsReadLateAllAct) {
  for (std::uint32_t tap = 0; tap < 4; ++tap) {
    EXPECT_TRUE(keys.Press(5, kPrintScreen, 1000 + tap, false, 1500 + tap * 200)) << "tap " << tap;
    SeeKeys(1600 + tap * 200);
  }
  EXPECT_FALSE(keys.AnyHeld());
}

struct LatePressCase {
  const char* story;
  std::uint32_t first;
  std::uint32_t second;
  std::uint32_t upSeenAt;
  bool acts;
};

TEST_F(HeldHotkeysTest, APressReadLateActsUnlessItFollowsTheLastKeyDownClosely) {
  const LatePressCase cases[] = {
      {"a second press a second after the first, read after a long box", 1000, 2000, 3000, true},
      {"a key-down 30 ms after the first, read late", 1000, 1030, 3000, false},
      {"the window's end, read late", 1000, 1000 + kWindowMs, 3000, false},
      {"just past the window, read late", 1000, 1001 + kWindowMs, 3000, true},
      {"a press made after the key was seen up", 1000, 1100, 1050, true},
      {"the clock wrapping between the two", 0xFFFFFFF0u, 20, 500, false},
      {"the clock wrapping, a press after the key was seen up", 0xFFFFFFF0u, 600, 500, true},
  };
  for (const LatePressCase& c : cases) {
    SCOPED_TRACE(c.story);
    HeldHotkeys keys(kWindowMs);
    ASSERT_TRUE(keys.Press(2, kPrintScreen, c.first, true, c.first));
    keys.ReleaseKeysUp([](unsigned) { return false; }, c.upSeenAt);
    EXPECT_EQ(keys.Press(2, kPrintScreen, c.second, true, c.second), c.acts);
  }
}

}  // namespace
}  // namespace tessellum
