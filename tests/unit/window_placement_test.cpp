#include "image/window_placement.h"

#include <gtest/gtest.h>

namespace tessellum {
namespace {

Rect Sized(int left, int top, int width, int height) { return {left, top, left + width, top + height}; }

struct PlacementCase {
  const char* what;
  Rect workArea;
  Rect anchor;
  Rect dialog;
  Rect placed;
};

class PlaceWindowTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(PlaceWindowTest, LiesInsideTheWorkAreaCentredOnItsAnchorWhereItFits) {
  const PlacementCase& c = GetParam();
  const Rect placed = PlaceWindow(c.dialog, c.anchor, c.workArea);
  EXPECT_EQ(placed, c.placed) << c.what;
  EXPECT_EQ(placed.Width(), c.dialog.Width());
  EXPECT_EQ(placed.Height(), c.dialog.Height());
}

// The main window is 497 x 363 with its frame; the save dialog as wide as 90 % of the screen.
INSTANTIATE_TEST_SUITE_P(
    Monitors, PlaceWindowTest,
    ::testing::Values(
        PlacementCase{"fits: centred on the window", Sized(0, 0, 1280, 770), Sized(391, 203, 497, 363),
                      Sized(391, 203, 600, 400), Sized(340, 185, 600, 400)},
        PlacementCase{"the window at the top-left of a 1024 x 768 screen", Sized(0, 0, 1024, 738),
                      Sized(0, 0, 497, 363), Sized(0, 0, 921, 500), Sized(0, 0, 921, 500)},
        PlacementCase{"the window at the bottom-right of a 1280 x 800 screen", Sized(0, 0, 1280, 770),
                      Sized(783, 407, 497, 363), Sized(783, 407, 1152, 600), Sized(128, 170, 1152, 600)},
        PlacementCase{"a second monitor to the left, with a taskbar on top", Sized(-1024, 30, 1024, 738),
                      Sized(-600, 500, 497, 363), Sized(-600, 500, 700, 500), Sized(-701, 268, 700, 500)},
        PlacementCase{"larger than the work area: its corner stays on the monitor", Sized(0, 0, 1024, 738),
                      Sized(200, 200, 497, 363), Sized(200, 200, 1100, 800), Sized(0, 0, 1100, 800)},
        PlacementCase{"the window hidden: centred on the work area", Sized(0, 0, 1280, 770), Sized(0, 0, 1280, 770),
                      Sized(5, 5, 400, 200), Sized(440, 285, 400, 200)}));

TEST(WidestDialog, IsNinetyPercentOfTheWorkArea) {
  EXPECT_EQ(WidestDialog(Sized(0, 0, 1024, 738)), 921);
  EXPECT_EQ(WidestDialog(Sized(-1280, 0, 1280, 770)), 1152);
}

}  // namespace
}  // namespace tessellum
