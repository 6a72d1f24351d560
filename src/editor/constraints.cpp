/*
 * Works on the drag's offset from its fixed point: one function projects it onto the nearest ray,
 * the other stretches its shorter side.
 */
#include "editor/constraints.h"

#include <cmath>
#include <numbers>

namespace tessellum {

PointF SnappedTo45(PointF from, PointF to) {
  const double dx = to.x - from.x;
  const double dy = to.y - from.y;
  const double step = std::numbers::pi / 4;
  // A drag of (10, 3) is at about 16.7 degrees, which rounds to 0, so the end lands (10, 0) from
  // `from`.
  const double angle = std::round(std::atan2(dy, dx) / step) * step;
  const double ux = std::cos(angle);
  const double uy = std::sin(angle);
  const double length = dx * ux + dy * uy;
  // Round away the last bits of cos/sin, so that horizontal really is horizontal.
  const auto clean = [](double v) { return std::round(v * 1e9) / 1e9; };
  return {clean(from.x + ux * length), clean(from.y + uy * length)};
}

PointF SquareCorner(PointF anchor, PointF to) {
  const double dx = to.x - anchor.x;
  const double dy = to.y - anchor.y;
  const double side = std::max(std::abs(dx), std::abs(dy));
  return {anchor.x + (dx < 0 ? -side : side), anchor.y + (dy < 0 ? -side : side)};
}

}  // namespace tessellum
