#include "capture/overlay_keys.h"

#include <gtest/gtest.h>

namespace tessellum {
namespace {

// The desktop of a left monitor at negative coordinates beside the primary one.
constexpr Rect kScreen{-1280, 0, 1920, 1080};

TEST(OverlayKeys, ArrowsMoveThePointerOneOrTenPixelsAndStopAtTheScreensEdge) {
  const struct {
    Point from;
    ArrowKey key;
    Point to;
  } cases[] = {
      {{100, 100}, {Arrow::kLeft}, {99, 100}},
      {{100, 100}, {Arrow::kRight, true}, {110, 100}},
      {{100, 100}, {Arrow::kUp, false, true}, {100, 99}},  // Shift means nothing to the pointer
      {{100, 100}, {Arrow::kDown, true}, {100, 110}},
      {{-1275, 5}, {Arrow::kLeft, true}, {-1280, 5}},
      {{-1280, 5}, {Arrow::kLeft}, {-1280, 5}},
      {{1915, 1079}, {Arrow::kRight, true}, {1919, 1079}},
      {{10, 1079}, {Arrow::kDown}, {10, 1079}},
      {{10, 3}, {Arrow::kUp, true}, {10, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PointerAfter(c.from, c.key, kScreen), c.to) << c.from.x << "," << c.from.y;
  }
}

TEST(OverlayKeys, ArrowsMoveTheSelectionAndShiftMovesItsRightOrBottomEdge) {
  const Rect drawn{100, 100, 300, 200};
  const struct {
    Rect from;
    ArrowKey key;
    Rect to;
  } cases[] = {
      {drawn, {Arrow::kRight}, {101, 100, 301, 200}},
      {drawn, {Arrow::kLeft, true}, {90, 100, 290, 200}},
      {drawn, {Arrow::kUp}, {100, 99, 300, 199}},
      {drawn, {Arrow::kDown, true}, {100, 110, 300, 210}},
      // Against the screen's edges it stops at its size.
      {{-1275, 0, -1175, 50}, {Arrow::kLeft, true}, {-1280, 0, -1180, 50}},
      {{-1275, 0, -1175, 50}, {Arrow::kUp}, {-1275, 0, -1175, 50}},
      {{1815, 1075, 1915, 1078}, {Arrow::kRight, true}, {1820, 1075, 1920, 1078}},
      {{1815, 1075, 1915, 1078}, {Arrow::kDown, true}, {1815, 1077, 1915, 1080}},
      // Shift: the right edge grows and shrinks, the bottom too.
      {drawn, {Arrow::kRight, false, true}, {100, 100, 301, 200}},
      {drawn, {Arrow::kLeft, true, true}, {100, 100, 290, 200}},
      {drawn, {Arrow::kDown, true, true}, {100, 100, 300, 210}},
      {drawn, {Arrow::kUp, false, true}, {100, 100, 300, 199}},
      // Never past the screen, never narrower than 2 pixels.
      {{1900, 0, 1915, 50}, {Arrow::kRight, true, true}, {1900, 0, 1920, 50}},
      {{100, 100, 105, 200}, {Arrow::kLeft, true, true}, {100, 100, 102, 200}},
      {{100, 1070, 300, 1078}, {Arrow::kDown, true, true}, {100, 1070, 300, 1080}},
      {{100, 100, 300, 103}, {Arrow::kUp, true, true}, {100, 100, 300, 102}},
  };
  for (const auto& c : cases) {
    const Rect after = SelectionAfter(c.from, c.key, kScreen);
    EXPECT_EQ(after, c.to) << c.from.left << "," << c.from.top << " " << static_cast<int>(c.key.arrow);
  }
}

}  // namespace
}  // namespace tessellum
