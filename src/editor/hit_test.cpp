/*
 * Tells whether a point takes an object, and which object of a list it takes. ObjectAt asks Hits
 * about one object after another, and Hits chooses a test by the kind of shape: distance to
 * segments for lines and outlines, containment for filled areas and text. Drawn lines are widened
 * by half their width plus the slack. No state is kept.
 */
#include "editor/hit_test.h"

#include <algorithm>
#include <cmath>

#include "editor/outlines.h"
#include "editor/step.h"

namespace tessellum {
namespace {

bool NearPolyline(const std::vector<PointF>& points, PointF p, double reach) {
  // A single point has no segment, so the loop would never run and a dot could not be picked. An
  // empty list hits nothing.
  if (points.size() == 1) return std::hypot(p.x - points[0].x, p.y - points[0].y) <= reach;
  for (std::size_t i = 1; i < points.size(); ++i) {
    if (DistanceToSegment(p, points[i - 1], points[i]) <= reach) return true;
  }
  return false;
}

bool InsideTriangle(PointF p, PointF a, PointF b, PointF c) {
  // The sign tells on which side of the edge u-v the point lies; inside, all three agree. Both
  // signs are accepted because the corners may run either way round, and a zero, on an edge,
  // counts as inside.
  const auto side = [p](PointF u, PointF v) { return (v.x - u.x) * (p.y - u.y) - (v.y - u.y) * (p.x - u.x); };
  const double d1 = side(a, b), d2 = side(b, c), d3 = side(c, a);
  return (d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0);
}

}  // namespace

double DistanceToSegment(PointF p, PointF a, PointF b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double lengthSquared = dx * dx + dy * dy;
  // `t` is how far along a-b the nearest point lies, clamped to the ends. For a (0,0), b (10,0)
  // and p (13,4), 1.3 becomes 1 and the distance is 5. A segment of no length uses 0, which
  // measures to a.
  double t = lengthSquared > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

bool Hits(const Object& object, PointF p, double slack) {
  // A line drawn 6 wide with a slack of 4 is hit up to 7 from its middle.
  const double reach = DrawnWidth(object) / 2 + slack;
  const bool filled = object.style.fill != Fill::kNone;
  return std::visit(
      [&](const auto& s) -> bool {
        using T = std::decay_t<decltype(s)>;
        if constexpr (std::is_same_v<T, Line>) {
          return DistanceToSegment(p, s.from, s.to) <= reach;
        } else if constexpr (std::is_same_v<T, Arrow>) {
          const ArrowHead head = HeadOf(s, object.style.width);
          // The shaft, the head's inside and the head's back edge each count; the back edge gets
          // the slack alone, without half the line width.
          return DistanceToSegment(p, s.from, s.to) <= reach ||
                 InsideTriangle(p, head.tip, head.left, head.right) ||
                 DistanceToSegment(p, head.left, head.right) <= slack;
        } else if constexpr (std::is_same_v<T, Step>) {
          const double r = StepRadius(object.style.width);
          if (std::hypot(p.x - s.centre.x, p.y - s.centre.y) <= r + slack) return true;
          // The tail counts only once its point lies outside the disc.
          return std::hypot(s.tail.x - s.centre.x, s.tail.y - s.centre.y) > r &&
                 DistanceToSegment(p, s.centre, s.tail) <= slack + 2;
        } else if constexpr (std::is_same_v<T, Box> || std::is_same_v<T, RedactedArea>) {
          const BoundsF b = GeometryBounds(s);
          const bool inside = p.x >= b.left && p.x <= b.right && p.y >= b.top && p.y <= b.bottom;
          // A redaction is a solid area: it is picked anywhere inside.
          if ((filled || std::is_same_v<T, RedactedArea>) && inside) return true;
          const PointF tl{b.left, b.top}, tr{b.right, b.top}, br{b.right, b.bottom}, bl{b.left, b.bottom};
          // An unfilled box is hit on its four sides only, so a click in its middle falls through
          // to what lies beneath.
          return DistanceToSegment(p, tl, tr) <= reach || DistanceToSegment(p, tr, br) <= reach ||
                 DistanceToSegment(p, br, bl) <= reach || DistanceToSegment(p, bl, tl) <= reach;
        } else if constexpr (std::is_same_v<T, Ellipse>) {
          const BoundsF b = GeometryBounds(s);
          const double cx = (b.left + b.right) / 2, cy = (b.top + b.bottom) / 2;
          // The floor keeps the divisions below finite for an ellipse dragged flat.
          const double rx = std::max((b.right - b.left) / 2, 1e-6), ry = std::max((b.bottom - b.top) / 2, 1e-6);
          const double dx = p.x - cx, dy = p.y - cy;
          // `d` is 1 on the curve, less inside and more outside.
          const double d = std::hypot(dx / rx, dy / ry);
          if (filled && d <= 1) return true;
          // The centre has no ray, and `d` is divided by below; the nearest curve is the smaller
          // radius away.
          if (d == 0) return std::min(rx, ry) <= reach;
          // Along the ray from the centre: close to the true distance for the shapes people draw.
          const double toCurve = std::abs(d - 1) * std::hypot(dx, dy) / d;
          return toCurve <= reach;
        } else if constexpr (std::is_same_v<T, Text>) {
          // Anywhere on the box (and its background) takes it: text is picked as a block.
          const BoundsF b = GeometryBounds(s);
          const double around = slack + (s.background != Fill::kNone ? s.margin : 0);
          return p.x >= b.left - around && p.x <= b.right + around && p.y >= b.top - around &&
                 p.y <= b.bottom + around;
        } else {
          return NearPolyline(s.points, p, reach);
        }
      },
      object.shape);
}

std::optional<std::size_t> ObjectAt(const std::vector<Object>& objects, PointF point, double slack) {
  // Counts down from the end, where the topmost object is. Testing before the decrement keeps the
  // unsigned index from wrapping, also for an empty list.
  for (std::size_t i = objects.size(); i-- > 0;) {
    if (Hits(objects[i], point, slack)) return i;
  }
  return std::nullopt;
}

}  // namespace tessellum
