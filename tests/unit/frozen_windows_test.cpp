#include "capture/frozen_windows.h"

#include <gtest/gtest.h>

namespace tessellum {
namespace {

constexpr Rect kScreen{0, 0, 1920, 1080};

FrozenWindow Window(Rect frame, std::vector<FrozenWindow> children = {}, bool cloaked = false) {
  return {frame, cloaked, std::move(children)};
}

// Top to bottom: a cloaked window over everything, an editor with a toolbar holding a button and
// an edit pane, a window past the screen's right edge, and a desktop-sized one under all.
std::vector<FrozenWindow> Desktop() {
  return OutlinableWindows(
      {
          Window({0, 0, 1920, 1080}, {}, true),
          Window({100, 100, 900, 700},
                 {Window({100, 130, 900, 170}, {Window({110, 135, 150, 165})}), Window({100, 170, 900, 700})}),
          Window({1500, 200, 2400, 600}, {Window({1800, 250, 2300, 300})}),
          Window({0, 0, 1920, 1040}),
      },
      kScreen);
}

TEST(OutlinableWindows, DropsCloakedAndOffScreenOnesAndCutsTheRestToTheScreen) {
  const std::vector<FrozenWindow> windows = OutlinableWindows(
      {Window({10, 10, 50, 50}, {}, true), Window({-500, -500, -10, -10}),
       Window({1800, 1000, 2000, 1200}, {Window({1900, 1050, 2100, 1100}), Window({1950, 1090, 2000, 1100})})},
      kScreen);
  ASSERT_EQ(windows.size(), 1u);
  EXPECT_EQ(windows[0].frame, (Rect{1800, 1000, 1920, 1080}));
  // A control past its cut parent is cut with it, or dropped when nothing of it is left.
  ASSERT_EQ(windows[0].children.size(), 1u);
  EXPECT_EQ(windows[0].children[0].frame, (Rect{1900, 1050, 1920, 1080}));
}

TEST(WindowPick, OutlinesTheTopmostWindowUnderThePointer) {
  const WindowPick pick(Desktop());
  const struct {
    Point at;
    Rect outlined;
  } cases[] = {
      {{500, 400}, {100, 100, 900, 700}},     // the editor, though its control lies under
      {{120, 140}, {100, 100, 900, 700}},     // over a button still the window
      {{99, 400}, {0, 0, 1920, 1040}},        // beside it, the window under all
      {{1600, 300}, {1500, 200, 1920, 600}},  // past the edge, cut
      {{1000, 1050}, {}},                     // nothing under the pointer (the cloaked one skipped)
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pick.Outlined(c.at), c.outlined) << c.at.x << "," << c.at.y;
  }
}

TEST(WindowPick, TabStepsDownToTheControlsAndBackUpToTheWindow) {
  WindowPick pick(Desktop());
  const Point onButton{120, 140};
  pick.StepDown(onButton);
  EXPECT_EQ(pick.Outlined(onButton), (Rect{100, 130, 900, 170}));  // the toolbar
  pick.StepDown(onButton);
  EXPECT_EQ(pick.Outlined(onButton), (Rect{110, 135, 150, 165}));  // its button
  // The depth stays while the pointer moves: beside the button, the toolbar's level is the deepest.
  EXPECT_EQ(pick.Outlined({500, 150}), (Rect{100, 130, 900, 170}));
  EXPECT_EQ(pick.Outlined({500, 400}), (Rect{100, 170, 900, 700}));  // the edit pane
  EXPECT_EQ(pick.Outlined({99, 400}), (Rect{0, 0, 1920, 1040}));     // a window with no controls
  pick.StepUp(onButton);
  EXPECT_EQ(pick.Outlined(onButton), (Rect{100, 130, 900, 170}));
  pick.StepUp(onButton);
  pick.StepUp(onButton);  // at the window already
  EXPECT_EQ(pick.Outlined(onButton), (Rect{100, 100, 900, 700}));
  // From the deepest control, one more step down comes back to the window.
  pick.StepDown(onButton);
  pick.StepDown(onButton);
  pick.StepDown(onButton);
  EXPECT_EQ(pick.Outlined(onButton), (Rect{100, 100, 900, 700}));
}

TEST(WindowPick, ASteppedDepthCountsFromWhereThePointerIsWhenItSteps) {
  WindowPick pick(Desktop());
  pick.StepDown({120, 140});
  pick.StepDown({120, 140});
  // Over the edit pane the depth 2 means the pane (its deepest); one step up is its window.
  pick.StepUp({500, 400});
  EXPECT_EQ(pick.Outlined({500, 400}), (Rect{100, 100, 900, 700}));
}

}  // namespace
}  // namespace tessellum
