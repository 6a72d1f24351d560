// Objects as the polygons the coverage rasteriser fills: lines widened with round ends and joins,
// box outlines with mitred corners, ellipse rings, arrow heads that grow with the width.
#pragma once

#include <vector>

#include "editor/coverage.h"
#include "editor/object.h"

namespace tessellum {

struct ArrowHead {
  PointF tip;
  PointF left;
  PointF right;
};

// The head of an arrow drawn `width` pixels wide: longer and wider as the line is, never longer
// than the arrow.
ArrowHead HeadOf(const Arrow& arrow, int width);

// What a fill covers (empty for kinds that take none) and what the line covers.
std::vector<Polygon> FillArea(const Shape& shape);
std::vector<Polygon> LineArea(const Object& object);

}  // namespace tessellum
