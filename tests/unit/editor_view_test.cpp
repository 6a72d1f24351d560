/*
 * Checks how EditorView maps between canvas and picture when it fits, zooms and scrolls. Canvas
 * size comes first, then Fit, since the later zooms and scrolls start from the fitted position.
 */
#include "editor/view.h"

#include <gtest/gtest.h>

namespace tessellum {
namespace {

struct FitCase {
  int pictureWidth, pictureHeight, canvasWidth, canvasHeight;
  double zoom;
};

class EditorViewFit : public testing::TestWithParam<FitCase> {};

// A small shot is shown at 100 %, never enlarged; a large one shrinks to the tighter side.
TEST_P(EditorViewFit, ShowsTheWholePictureNeverEnlarged) {
  const FitCase& c = GetParam();
  EditorView view(c.pictureWidth, c.pictureHeight);
  view.SetCanvas(c.canvasWidth, c.canvasHeight);
  view.Fit();
  EXPECT_DOUBLE_EQ(view.Zoom(), c.zoom);
  EXPECT_GE(view.OriginX(), 0);
  EXPECT_GE(view.OriginY(), 0);
  // At the minimum zoom the picture may be wider than the canvas, so the check holds only above
  // it. Twice the left margin plus the shown width must fit: 2 * 300 + 200 = 800.
  if (c.zoom > kMinimumZoom) {
    EXPECT_LE(view.OriginX() * 2 + c.pictureWidth * view.Zoom(), c.canvasWidth + 1e-9);
  }
}

// The tighter ratio decides: 800 / 1600 = 0.5 by width, 600 / 1200 = 0.5 by height. 800 / 100000 =
// 0.008 is too small and is raised to the minimum.
INSTANTIATE_TEST_SUITE_P(Cases, EditorViewFit,
                         testing::Values(FitCase{200, 100, 800, 600, 1.0}, FitCase{1600, 600, 800, 600, 0.5},
                                         FitCase{800, 1200, 800, 600, 0.5}, FitCase{100000, 10, 800, 600, kMinimumZoom}));

TEST(EditorView, ZoomKeepsThePointUnderThePointer) {
  EditorView view(4000, 3000);
  view.SetCanvas(800, 600);
  view.Fit();
  const PointF before = view.ToPicture(300, 200);
  view.ZoomAbout(4, 300, 200);
  const PointF after = view.ToPicture(300, 200);
  EXPECT_NEAR(after.x, before.x, 0.5);
  EXPECT_NEAR(after.y, before.y, 0.5);
  view.ZoomAbout(100, 0, 0);
  EXPECT_DOUBLE_EQ(view.Zoom(), kMaximumZoom);
  view.ZoomAbout(0.001, 0, 0);
  EXPECT_DOUBLE_EQ(view.Zoom(), kMinimumZoom);
}

// At 100 % a scroll moves the picture pixel for pixel, and stops at the picture's edges.
TEST(EditorView, ScrollsOnlyAsFarAsThePictureGoes) {
  EditorView view(1000, 1000);
  view.SetCanvas(400, 300);
  view.Fit();
  // The first argument is the new zoom itself, not a factor on the fitted 0.3.
  view.ZoomAbout(1, 0, 0);
  const PointF before = view.ToPicture(10, 10);
  view.Scroll(-250, -100);
  EXPECT_DOUBLE_EQ(view.ToPicture(10, 10).x, before.x + 250);
  EXPECT_DOUBLE_EQ(view.ToPicture(10, 10).y, before.y + 100);
  // Both amounts overshoot: x stops with the picture's right edge at the canvas's, y with the top
  // edges together.
  view.Scroll(-10000, 10000);
  EXPECT_DOUBLE_EQ(view.OriginX(), 400 - 1000);
  EXPECT_DOUBLE_EQ(view.OriginY(), 0);
}

}  // namespace
}  // namespace tessellum
