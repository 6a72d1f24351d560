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

int CornersFor(double r) {
  return std::clamp(static_cast<int>(std::ceil(std::numbers::pi * std::sqrt(r * 8))), 8, 256);
}

Polygon EllipsePolygon(PointF centre, double rx, double ry) {
  // Enough corners that no chord strays a visible fraction of a pixel off the curve.
  const int corners = CornersFor(std::max(rx, ry));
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

// The round piece at a bend: the wedge on the bend's outer side between the two bands' ends.
// Only that side has a gap; a whole disc at every point of a long stroke costs far more edges.
Polygon JoinWedge(PointF before, PointF at, PointF after, double h) {
  const double l1 = std::hypot(at.x - before.x, at.y - before.y), l2 = std::hypot(after.x - at.x, after.y - at.y);
  const PointF u1{(at.x - before.x) / l1, (at.y - before.y) / l1}, u2{(after.x - at.x) / l2, (after.y - at.y) / l2};
  const double turn = u1.x * u2.y - u1.y * u2.x;
  const double side = turn > 0 ? -1 : 1;
  const double from = std::atan2(side * u1.x, -side * u1.y);  // the normal (-u.y, u.x) times side
  const double to = std::atan2(side * u2.x, -side * u2.y);
  const double sweep = std::remainder(to - from, 2 * std::numbers::pi);
  const int steps = static_cast<int>(std::ceil(std::abs(sweep) / (2 * std::numbers::pi / CornersFor(h))));
  if (steps == 0) return {};
  Polygon wedge{at};
  for (int i = 0; i <= steps; ++i) {
    const double angle = from + sweep * i / steps;
    wedge.push_back({at.x + h * std::cos(angle), at.y + h * std::sin(angle)});
  }
  return wedge;
}

// How far a drawn stroke may stray from its recorded points: far below what an eye can see.
constexpr double kStrokeTolerance = 0.1;

double OffLine(PointF p, PointF a, PointF b) {
  const double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
  if (length == 0) return std::hypot(p.x - a.x, p.y - a.y);
  return std::abs((p.x - a.x) * dy - (p.y - a.y) * dx) / length;
}

// Keeps of points first..last those the stroke's shape needs (Douglas and Peucker's way): a
// pointer reports a point every pixel or two, and each costs the rasteriser a band and a bend.
void KeepNeeded(const std::vector<PointF>& points, std::size_t first, std::size_t last, std::vector<PointF>& kept) {
  double farthest = 0;
  std::size_t at = first;
  for (std::size_t i = first + 1; i < last; ++i) {
    const double off = OffLine(points[i], points[first], points[last]);
    if (off > farthest) {
      farthest = off;
      at = i;
    }
  }
  if (farthest <= kStrokeTolerance) return;
  KeepNeeded(points, first, at, kept);
  kept.push_back(points[at]);
  KeepNeeded(points, at, last, kept);
}

void AddWideLine(std::vector<Polygon>& out, const std::vector<PointF>& given, double width) {
  const double h = width / 2;
  std::vector<PointF> distinct;
  for (const PointF& p : given) {
    if (distinct.empty() || p != distinct.back()) distinct.push_back(p);
  }
  if (distinct.empty()) return;
  std::vector<PointF> points{distinct.front()};
  KeepNeeded(distinct, 0, distinct.size() - 1, points);
  if (distinct.size() > 1) points.push_back(distinct.back());
  if (points.empty()) return;
  // Round ends, bands along the segments, round bends.
  out.push_back(Oriented(EllipsePolygon(points.front(), h, h), false));
  if (points.size() > 1) out.push_back(Oriented(EllipsePolygon(points.back(), h, h), false));
  for (std::size_t i = 1; i < points.size(); ++i) {
    out.push_back(Oriented(SegmentBand(points[i - 1], points[i], h), false));
    if (i + 1 < points.size()) {
      Polygon wedge = JoinWedge(points[i - 1], points[i], points[i + 1], h);
      if (wedge.size() >= 3) out.push_back(Oriented(std::move(wedge), false));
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
        } else if constexpr (std::is_same_v<T, Step> || std::is_same_v<T, RedactedArea>) {
          // Drawn by rules of their own (step.h, redaction.h): they have no line.
        } else if constexpr (std::is_same_v<T, Text>) {
          // Text has no line: its glyphs and background are drawn apart.
        } else {
          AddWideLine(out, s.points, width);
        }
      },
      object.shape);
  return out;
}

}  // namespace tessellum
