// What Shift does while drawing or resizing: lines and arrows keep to multiples of 45 degrees,
// boxes and ellipses stay square or round.
#pragma once

#include "editor/object.h"

namespace tessellum {

// The end point nearest `to` on a ray from `from` at a multiple of 45 degrees, as long as the
// drag's projection onto that ray.
PointF SnappedTo45(PointF from, PointF to);

// The corner opposite `anchor` of the square whose side is the drag's longer side, on the
// drag's side of the anchor.
PointF SquareCorner(PointF anchor, PointF to);

}  // namespace tessellum
