/*
 * Works out where a shape's grips sit, which one a point takes, and what shape results from
 * dragging it. HandleAt searches the positions HandlesOf gives; the handle it finds can then go to
 * DraggedHandle with the shape and a target point. Two-ended shapes and steps have a point
 * replaced directly, while the others are rebuilt from their dragged bounds. Nothing is stored
 * between calls, and the shape passed in is left unchanged.
 */
#include "editor/handles.h"

#include <algorithm>
#include <cmath>

#include "editor/constraints.h"

namespace tessellum {
namespace {

std::vector<HandlePosition> AroundBounds(const BoundsF& b) {
  const double cx = (b.left + b.right) / 2, cy = (b.top + b.bottom) / 2;
  return {{Handle::kTopLeft, {b.left, b.top}},         {Handle::kTop, {cx, b.top}},
          {Handle::kTopRight, {b.right, b.top}},       {Handle::kRight, {b.right, cy}},
          {Handle::kBottomRight, {b.right, b.bottom}}, {Handle::kBottom, {cx, b.bottom}},
          {Handle::kBottomLeft, {b.left, b.bottom}},   {Handle::kLeft, {b.left, cy}}};
}

// A corner passes one horizontal and one vertical test, a side handle just one of the four. kStart
// and kEnd pass none, so DraggedBounds would leave the bounds as they are for them.
bool MovesLeft(Handle h) { return h == Handle::kTopLeft || h == Handle::kLeft || h == Handle::kBottomLeft; }
bool MovesRight(Handle h) { return h == Handle::kTopRight || h == Handle::kRight || h == Handle::kBottomRight; }
bool MovesTop(Handle h) { return h == Handle::kTopLeft || h == Handle::kTop || h == Handle::kTopRight; }
bool MovesBottom(Handle h) { return h == Handle::kBottomLeft || h == Handle::kBottom || h == Handle::kBottomRight; }
bool Corner(Handle h) { return (MovesLeft(h) || MovesRight(h)) && (MovesTop(h) || MovesBottom(h)); }

// The bounds with the handle's edges at `to`; the opposite corner stays.
BoundsF DraggedBounds(const BoundsF& b, Handle handle, PointF to, bool shift) {
  if (shift && Corner(handle)) {
    // The anchor is the corner that stays: for kTopLeft it is the right and bottom edges. Side
    // handles skip this, as they move one edge only.
    const PointF anchor{MovesLeft(handle) ? b.right : b.left, MovesTop(handle) ? b.bottom : b.top};
    to = SquareCorner(anchor, to);
  }
  BoundsF moved = b;
  // With left 10 and right 50, dragging kLeft to x = 70 gives left 70 and right 50. The edges are
  // not swapped here, so each caller has to cope with a negative width or height.
  if (MovesLeft(handle)) moved.left = to.x;
  if (MovesRight(handle)) moved.right = to.x;
  if (MovesTop(handle)) moved.top = to.y;
  if (MovesBottom(handle)) moved.bottom = to.y;
  return moved;  // may be flipped: it is read back as two corners
}

// p carried from bounds `from` to bounds `to`, proportionally; a flat side keeps its offset.
PointF Stretched(PointF p, const BoundsF& from, const BoundsF& to) {
  // An x of 4 in bounds 0 to 10 lands on 12 when they become 0 to 30. A perfectly vertical or
  // horizontal stroke has no width or height to divide by, so on that axis the points only shift
  // along with the left or top edge.
  const double w = from.right - from.left, h = from.bottom - from.top;
  const double x = w > 0 ? to.left + (p.x - from.left) * (to.right - to.left) / w : p.x + (to.left - from.left);
  const double y = h > 0 ? to.top + (p.y - from.top) * (to.bottom - to.top) / h : p.y + (to.top - from.top);
  return {x, y};
}

}  // namespace

std::vector<HandlePosition> HandlesOf(const Shape& shape) {
  if (const auto* line = std::get_if<Line>(&shape)) return {{Handle::kStart, line->from}, {Handle::kEnd, line->to}};
  if (const auto* arrow = std::get_if<Arrow>(&shape)) return {{Handle::kStart, arrow->from}, {Handle::kEnd, arrow->to}};
  // A step's centre, and its tail's point (on the centre until a tail is dragged out).
  if (const auto* step = std::get_if<Step>(&shape)) return {{Handle::kStart, step->centre}, {Handle::kEnd, step->tail}};
  return AroundBounds(GeometryBounds(shape));
}

std::optional<Handle> HandleAt(const Shape& shape, PointF point, double reach) {
  std::optional<Handle> nearest;
  // `best` shrinks with each closer handle, and a distance equal to it still counts. On a tie the
  // later handle wins: with a step's tail on its centre, kEnd is taken, which is how the tail can
  // be pulled out.
  double best = reach;
  for (const HandlePosition& h : HandlesOf(shape)) {
    const double d = std::hypot(point.x - h.at.x, point.y - h.at.y);
    if (d <= best) {
      best = d;
      nearest = h.handle;
    }
  }
  return nearest;
}

Shape DraggedHandle(const Shape& original, Handle handle, PointF to, bool shift) {
  // `s` is taken by value, so the edits below go into a copy of `original`.
  return std::visit(
      [&](auto s) -> Shape {
        using T = std::decay_t<decltype(s)>;
        if constexpr (std::is_same_v<T, Line> || std::is_same_v<T, Arrow>) {
          // The snapping turns around the end that isn't dragged, so that end stays put.
          if (handle == Handle::kStart) s.from = shift ? SnappedTo45(s.to, to) : to;
          if (handle == Handle::kEnd) s.to = shift ? SnappedTo45(s.from, to) : to;
        } else if constexpr (std::is_same_v<T, Step>) {
          // The centre moves without the tail here, whereas Translated moves both. Shift has no
          // effect on a step.
          if (handle == Handle::kStart) s.centre = to;
          if (handle == Handle::kEnd) s.tail = to;
        } else if constexpr (std::is_same_v<T, Box> || std::is_same_v<T, Ellipse> || std::is_same_v<T, RedactedArea>) {
          const BoundsF b = DraggedBounds(GeometryBounds(s), handle, to, shift);
          // Flipped edges may be stored as they are, because GeometryBounds sorts the two corners
          // whenever it reads them.
          s.corner = {b.left, b.top};
          s.opposite = {b.right, b.bottom};
        } else if constexpr (std::is_same_v<T, Text>) {
          // The new box wraps at its width; the editor lays the lines out again.
          const BoundsF b = DraggedBounds(GeometryBounds(s), handle, to, shift);
          // A text keeps one corner and a size, so flipped edges must be sorted here: left 70 and
          // right 50 become corner x 50 and width 20. The width stays at least 1, while the height
          // may reach 0.
          s.corner = {std::min(b.left, b.right), std::min(b.top, b.bottom)};
          s.width = std::max(1.0, std::abs(b.right - b.left));
          s.height = std::abs(b.bottom - b.top);
        } else {
          // Measured once, before the loop starts changing the points it is measured from.
          const BoundsF from = GeometryBounds(s);
          const BoundsF bounds = DraggedBounds(from, handle, to, shift);
          for (PointF& p : s.points) p = Stretched(p, from, bounds);
        }
        return s;
      },
      original);
}

}  // namespace tessellum
