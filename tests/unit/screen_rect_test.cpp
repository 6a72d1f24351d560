#include <gtest/gtest.h>

#include "capture/screen.h"
#include "capture/window_frame.h"

namespace tessellum {
namespace {

TEST(Intersection, CutsAWindowToTheScreen) {
  const Rect screen{0, 0, 1280, 800};
  const struct {
    const char* story;
    Rect window;
    Rect shot;
  } cases[] = {
      {"inside", {100, 50, 600, 450}, {100, 50, 600, 450}},
      {"maximised, its frame past every edge", {-4, -4, 1284, 804}, {0, 0, 1280, 800}},
      {"moved past the right edge", {1000, 100, 1356, 400}, {1000, 100, 1280, 400}},
      {"on a monitor left of the primary", {-900, 100, -300, 500}, {}},
      {"touching the edge only", {1280, 0, 1400, 100}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Intersection(c.window, screen), c.shot) << c.story;
  // Virtual-screen coordinates: a second monitor left of the primary.
  EXPECT_EQ(Intersection({-900, 100, -300, 500}, {-1280, 0, 1280, 1024}), (Rect{-900, 100, -300, 500}));
}

TEST(WindowShotRect, TakesTheVisibleFrameElseTheWindowRectangleOnTheScreen) {
  const Rect screen{-1280, 0, 1920, 1080};  // a monitor left of the primary
  const Rect withBorders{93, 43, 707, 557};
  const Rect visible{100, 50, 700, 550};
  const struct {
    const char* story;
    std::optional<Rect> visibleFrame;
    std::optional<Rect> windowRect;
    Rect shot;
  } cases[] = {
      {"composition tells the visible frame", visible, withBorders, visible},
      {"no composition (Windows 7, Wine)", std::nullopt, withBorders, withBorders},
      {"an empty answer counts as none", Rect{}, withBorders, withBorders},
      {"a maximised window's frame is cut", Rect{1912, -8, 3848, 1048}, std::nullopt, {1912, 0, 1920, 1048}},
      {"on the left monitor", Rect{-1200, 100, -600, 500}, withBorders, {-1200, 100, -600, 500}},
      {"wholly off the screen", Rect{2000, 0, 2100, 100}, std::nullopt, {}},
      {"nothing known", std::nullopt, std::nullopt, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(WindowShotRect(c.visibleFrame, c.windowRect, screen), c.shot) << c.story;
}

}  // namespace
}  // namespace tessellum
