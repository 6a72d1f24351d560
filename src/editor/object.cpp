/*
 * Measures and moves shapes of every kind, for the code that draws, picks and drags them. Each
 * function chooses its case by the type held in the variant, and the last branch takes the shapes
 * made of a list of points. Shapes are never changed in place: Translated returns a moved copy.
 */
#include "editor/object.h"

#include <algorithm>

namespace tessellum {
namespace {

// The points may come in any order, as after a box is dragged past its opposite corner; the result
// has left <= right and top <= bottom.
BoundsF Around(PointF a, PointF b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

BoundsF AroundAll(const std::vector<PointF>& points) {
  // The bounds start from the first point, which an empty list doesn't have.
  if (points.empty()) return {};
  BoundsF bounds{points[0].x, points[0].y, points[0].x, points[0].y};
  for (const PointF& p : points) {
    bounds.left = std::min(bounds.left, p.x);
    bounds.top = std::min(bounds.top, p.y);
    bounds.right = std::max(bounds.right, p.x);
    bounds.bottom = std::max(bounds.bottom, p.y);
  }
  return bounds;
}

PointF Moved(PointF p, double dx, double dy) { return {p.x + dx, p.y + dy}; }

}  // namespace

// Hits takes its reach from this width, so a highlighter stroke is picked across its full drawn
// breadth.
double DrawnWidth(const Object& object) {
  const bool highlighter = std::holds_alternative<HighlighterStroke>(object.shape);
  return object.style.width * (highlighter ? kHighlighterWidthFactor : 1);
}

// Covers the defining points only: line width, an arrow's head and a step's disc are left out, so
// a horizontal line has height 0.
BoundsF GeometryBounds(const Shape& shape) {
  return std::visit(
      [](const auto& s) -> BoundsF {
        using T = std::decay_t<decltype(s)>;
        if constexpr (std::is_same_v<T, Arrow> || std::is_same_v<T, Line>) {
          return Around(s.from, s.to);
        } else if constexpr (std::is_same_v<T, Box> || std::is_same_v<T, Ellipse> || std::is_same_v<T, RedactedArea>) {
          return Around(s.corner, s.opposite);
        } else if constexpr (std::is_same_v<T, Step>) {
          return Around(s.centre, s.tail);
        } else if constexpr (std::is_same_v<T, Text>) {
          return {s.corner.x, s.corner.y, s.corner.x + std::max(s.width, s.laidOutWidth),
                  s.corner.y + std::max(s.height, s.laidOutHeight)};
        } else {
          return AroundAll(s.points);
        }
      },
      shape);
}

Shape Translated(const Shape& shape, double dx, double dy) {
  return std::visit(
      [dx, dy](auto s) -> Shape {
        using T = std::decay_t<decltype(s)>;
        if constexpr (std::is_same_v<T, Arrow> || std::is_same_v<T, Line>) {
          s.from = Moved(s.from, dx, dy);
          s.to = Moved(s.to, dx, dy);
        } else if constexpr (std::is_same_v<T, Box> || std::is_same_v<T, Ellipse> || std::is_same_v<T, RedactedArea>) {
          s.corner = Moved(s.corner, dx, dy);
          s.opposite = Moved(s.opposite, dx, dy);
        } else if constexpr (std::is_same_v<T, Step>) {
          s.centre = Moved(s.centre, dx, dy);
          // Moving the tail too keeps its offset from the centre.
          s.tail = Moved(s.tail, dx, dy);
        } else if constexpr (std::is_same_v<T, Text>) {
          // The size is relative to the corner, so nothing else moves.
          s.corner = Moved(s.corner, dx, dy);
        } else {
          for (PointF& p : s.points) p = Moved(p, dx, dy);
        }
        return s;
      },
      shape);
}

// False for a redaction, although Hits treats it as solid whatever its fill.
bool Fillable(const Shape& shape) {
  return std::holds_alternative<Box>(shape) || std::holds_alternative<Ellipse>(shape);
}

}  // namespace tessellum
