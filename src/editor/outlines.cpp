#include "editor/outlines.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tessellum {
namespace {

double SignedArea(const Polygon& polygon) {
  double area = 0;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    area += (polygon[j].x * polygon[i].y - polygon[i].x * polygon[j].y);
  }
  return area / 2;
}

// Pieces of one line all wind the same way, so that where they overlap they add up to more than
// full cover (kept at full) instead of cancelling out; holes wind the other way.
Polygon Oriented(Polygon polygon, bool hole) {
  if (polygon.size() >= 3 && (SignedArea(polygon) < 0) != hole) std::reverse(polygon.begin(), polygon.end());
  return polygon;
}

Polygon EllipsePolygon(PointF centre, double rx, double ry) {
  // Enough corners that no chord strays a visible fraction of a pixel off the curve.
  const double r = std::max(rx, ry);
  const int corners = std::clamp(static_cast<int>(std::ceil(std::numbers::pi * std::sqrt(r * 8))), 8, 256);
  Polygon polygon;
  polygon.reserve(corners);
  for (int i = 0; i < corners; ++i) {
    const double a = 2 * std::numbers::pi * i / corners;
    polygon.push_back({centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)});
  }
  return polygon;
}

Polygon RectanglePolygon(double left, double top, double right, double bottom) {
  return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
}

// The band of half-width h along a-b, without its ends.
Polygon SegmentBand(PointF a, PointF b, double h) {
  const double length = std::hypot(b.x - a.x, b.y - a.y);
  if (length == 0) return {};
  const double nx = -(b.y - a.y) / length * h, ny = (b.x - a.x) / length * h;
  return {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}};
}

void AddWideLine(std::vector<Polygon>& out, const std::vector<PointF>& points, double width) {
  const double h = width / 2;
  for (std::size_t i = 0; i < points.size(); ++i) {
    // A round piece at every point makes the joins and both ends round.
    if (i == 0 || points[i] != points[i - 1]) out.push_back(Oriented(EllipsePolygon(points[i], h, h), false));
    if (i > 0) {
      Polygon band = SegmentBand(points[i - 1], points[i], h);
      if (!band.empty()) out.push_back(Oriented(std::move(band), false));
    }
  }
}

void AddBoxLine(std::vector<Polygon>& out, const BoundsF& b, double width) {
  const double h = width / 2;
  out.push_back(Oriented(RectanglePolygon(b.left - h, b.top - h, b.right + h, b.bottom + h), false));
  if (b.right - b.left > width && b.bottom - b.top > width) {
    out.push_back(Oriented(RectanglePolygon(b.left + h, b.top + h, b.right - h, b.bottom - h), true));
  }
}

void AddEllipseLine(std::vector<Polygon>& out, const BoundsF& b, double width) {
  const double h = width / 2;
  const PointF c{(b.left + b.right) / 2, (b.top + b.bottom) / 2};
  const double rx = (b.right - b.left) / 2, ry = (b.bottom - b.top) / 2;
  out.push_back(Oriented(EllipsePolygon(c, rx + h, ry + h), false));
  if (rx > h && ry > h) out.push_back(Oriented(EllipsePolygon(c, rx - h, ry - h), true));
}

}  // namespace

ArrowHead HeadOf(const Arrow& arrow, int width) {
  const double dx = arrow.to.x - arrow.from.x, dy = arrow.to.y - arrow.from.y;
  const double length = std::hypot(dx, dy);
  const double ux = length > 0 ? dx / length : 1, uy = length > 0 ? dy / length : 0;
  const double headLength = std::min(4.0 * width + 6, std::max(length, 1.0));
  const double halfWidth = headLength * 0.45;
  const PointF base{arrow.to.x - ux * headLength, arrow.to.y - uy * headLength};
  return {arrow.to, {base.x - uy * halfWidth, base.y + ux * halfWidth}, {base.x + uy * halfWidth, base.y - ux * halfWidth}};
}

std::vector<Polygon> FillArea(const Shape& shape) {
  std::vector<Polygon> out;
  const BoundsF b = GeometryBounds(shape);
  if (std::holds_alternative<Box>(shape)) out.push_back(Oriented(RectanglePolygon(b.left, b.top, b.right, b.bottom), false));
  if (std::holds_alternative<Ellipse>(shape)) {
    out.push_back(Oriented(EllipsePolygon({(b.left + b.right) / 2, (b.top + b.bottom) / 2}, (b.right - b.left) / 2,
                                          (b.bottom - b.top) / 2),
                           false));
  }
  return out;
}

std::vector<Polygon> LineArea(const Object& object) {
  std::vector<Polygon> out;
  const double width = DrawnWidth(object);
  std::visit(
      [&](const auto& s) {
        using T = std::decay_t<decltype(s)>;
        if constexpr (std::is_same_v<T, Line>) {
          AddWideLine(out, {s.from, s.to}, width);
        } else if constexpr (std::is_same_v<T, Arrow>) {
          const ArrowHead head = HeadOf(s, object.style.width);
          // The shaft stops inside the head, so that its round end never shows past the tip.
          const PointF shaftEnd{(head.left.x + head.right.x + 2 * head.tip.x) / 4,
                                (head.left.y + head.right.y + 2 * head.tip.y) / 4};
          AddWideLine(out, {s.from, shaftEnd}, width);
          out.push_back(Oriented({head.tip, head.left, head.right}, false));
        } else if constexpr (std::is_same_v<T, Box>) {
          AddBoxLine(out, GeometryBounds(s), width);
        } else if constexpr (std::is_same_v<T, Ellipse>) {
          AddEllipseLine(out, GeometryBounds(s), width);
        } else {
          AddWideLine(out, s.points, width);
        }
      },
      object.shape);
  return out;
}

}  // namespace tessellum
