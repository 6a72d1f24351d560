// Which object lies under the pointer: on its line within a few screen pixels, or inside it when
// it is filled; the topmost one wins.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "editor/object.h"

namespace tessellum {

// How far from a line, in screen pixels at 96 DPI, a click still takes it.
constexpr double kHitSlack = 4;

// `slack` is how far off the line (in picture pixels) a point still hits: kHitSlack times the
// monitor's DPI scale, divided by the zoom.
bool Hits(const Object& object, PointF point, double slack);

// The topmost object hit at `point`, if any.
std::optional<std::size_t> ObjectAt(const std::vector<Object>& objects, PointF point, double slack);

// The distance from p to the segment a-b.
double DistanceToSegment(PointF p, PointF a, PointF b);

}  // namespace tessellum
