/*
 * Checks how dragging a handle reshapes an object and which handle a point picks. DraggedHandle
 * returns a new shape and takes the handle, the target point and whether Shift is held; most
 * results are compared through GeometryBounds, so different kinds can share one set of expected
 * boxes.
 */
#include "editor/handles.h"

#include <gtest/gtest.h>

namespace tessellum {
namespace {

struct HandleCase {
  Handle handle;
  PointF to;
  BoundsF bounds;  // what the box 10..50 x 20..60 becomes
};

// Each of the eight handles moves its own edges and leaves the opposite ones, on every boxed kind.
TEST(EditorHandles, EachOfTheEightMovesItsEdgesOnEveryBoxedKind) {
  // The 99s are on the axis an edge handle must ignore: dragging the top handle to (99, 5) changes
  // only the top.
  const HandleCase cases[] = {
      {Handle::kTopLeft, {0, 5}, {0, 5, 50, 60}},      {Handle::kTop, {99, 5}, {10, 5, 50, 60}},
      {Handle::kTopRight, {70, 5}, {10, 5, 70, 60}},   {Handle::kRight, {70, 99}, {10, 20, 70, 60}},
      {Handle::kBottomRight, {70, 80}, {10, 20, 70, 80}}, {Handle::kBottom, {99, 80}, {10, 20, 50, 80}},
      {Handle::kBottomLeft, {0, 80}, {0, 20, 50, 80}}, {Handle::kLeft, {0, 99}, {0, 20, 50, 60}},
      {Handle::kLeft, {70, 99}, {50, 20, 70, 60}},  // dragged past the other side: it flips
  };
  // The ellipse and the highlighter list their corners in another order, so a handle has to act on
  // the bounds and not on the stored first point.
  const Shape kinds[] = {Box{{10, 20}, {50, 60}}, Ellipse{{50, 60}, {10, 20}},
                         PenStroke{{{10, 20}, {30, 60}, {50, 40}}}, HighlighterStroke{{{10, 60}, {50, 20}}}};
  for (const Shape& kind : kinds) {
    for (const HandleCase& c : cases) {
      EXPECT_EQ(GeometryBounds(DraggedHandle(kind, c.handle, c.to, false)), c.bounds)
          << kind.index() << " handle " << static_cast<int>(c.handle);
    }
  }
}

TEST(EditorHandles, StrokesStretchWithTheirBounds) {
  const Shape stroke = PenStroke{{{10, 20}, {30, 40}, {50, 60}}};
  // The right edge goes from 50 to 90, doubling the width, so x = 30 becomes 10 + 20 * 2 = 50. The
  // y values stay.
  const Shape wider = DraggedHandle(stroke, Handle::kRight, {90, 0}, false);
  EXPECT_EQ(std::get<PenStroke>(wider).points, (std::vector<PointF>{{10, 20}, {50, 40}, {90, 60}}));
}

TEST(EditorHandles, LinesAndArrowsHaveTheirTwoEnds) {
  const Shape line = Line{{10, 10}, {50, 30}};
  ASSERT_EQ(HandlesOf(line).size(), 2u);
  EXPECT_EQ(HandlesOf(Box{{0, 0}, {10, 10}}).size(), 8u);
  EXPECT_EQ(std::get<Line>(DraggedHandle(line, Handle::kStart, {0, 0}, false)), (Line{{0, 0}, {50, 30}}));
  EXPECT_EQ(std::get<Arrow>(DraggedHandle(Arrow{{10, 10}, {50, 30}}, Handle::kEnd, {80, 90}, false)),
            (Arrow{{10, 10}, {80, 90}}));
  // Shift keeps the dragged end on a 45-degree ray from the other.
  EXPECT_EQ(std::get<Line>(DraggedHandle(line, Handle::kEnd, {60, 13}, true)), (Line{{10, 10}, {60, 10}}));
  // From the fixed end (50, 30) the pointer is 21 across and 58 down, nearest the vertical ray, so
  // x snaps to 50 and y stays 88.
  EXPECT_EQ(std::get<Line>(DraggedHandle(line, Handle::kStart, {71, 88}, true)), (Line{{50, 88}, {50, 30}}));
}

TEST(EditorHandles, ShiftOnACornerKeepsTheBoxSquare) {
  const Shape box = Box{{10, 20}, {50, 60}};
  // The longer side wins: 90 across against 50 down gives a 90-pixel square, with the opposite
  // corner fixed.
  EXPECT_EQ(GeometryBounds(DraggedHandle(box, Handle::kBottomRight, {100, 70}, true)), (BoundsF{10, 20, 100, 110}));
  EXPECT_EQ(GeometryBounds(DraggedHandle(box, Handle::kTopLeft, {40, 0}, true)), (BoundsF{-10, 0, 50, 60}));
}

TEST(EditorHandles, TheNearestHandleWithinReach) {
  const Shape box = Box{{10, 20}, {50, 60}};
  EXPECT_EQ(HandleAt(box, {52, 61}, 4), Handle::kBottomRight);
  EXPECT_EQ(HandleAt(box, {30, 18}, 4), Handle::kTop);
  // The centre is 20 pixels from the nearest handle, well beyond the reach of 4.
  EXPECT_EQ(HandleAt(box, {30, 40}, 4), std::nullopt);
}

}  // namespace
}  // namespace tessellum
