#include "editor/drawing_tool.h"

#include <algorithm>
#include <cmath>

#include "editor/constraints.h"

namespace tessellum {
namespace {

// Pointer moves closer than this to a stroke's last point add nothing to it.
constexpr double kStrokeStep = 1;
// Lines and boxes smaller than this were clicks, not drawings.
constexpr double kSmallestDrawing = 2;

Text TextAt(PointF corner) {
  Text text;
  text.corner = corner;
  return text;
}

Shape Started(Tool tool, PointF p, int strength) {
  switch (tool) {
    case Tool::kStep: return Step{p, p};
    case Tool::kPixelate: return RedactedArea{p, p, Redaction::kPixelate, strength};
    case Tool::kBlur: return RedactedArea{p, p, Redaction::kBlur, strength};
    case Tool::kArrow: return Arrow{p, p};
    case Tool::kLine: return Line{p, p};
    case Tool::kRectangle: return Box{p, p};
    case Tool::kEllipse: return Ellipse{p, p};
    case Tool::kHighlighter: return HighlighterStroke{{p}};
    case Tool::kText: return TextAt(p);
    case Tool::kPen:
    case Tool::kCrop:
    case Tool::kSelect: break;
  }
  return PenStroke{{p}};
}

}  // namespace

DrawingTool::DrawingTool(Tool tool, const Style& style, PointF start, int strength)
    : start_(start), preview_{Started(tool, start, strength), style} {}

void DrawingTool::MovedTo(PointF p, bool shift) {
  std::visit(
      [&](auto& s) {
        using T = std::decay_t<decltype(s)>;
        if constexpr (std::is_same_v<T, Arrow> || std::is_same_v<T, Line>) {
          s.to = shift ? SnappedTo45(start_, p) : p;
        } else if constexpr (std::is_same_v<T, Box> || std::is_same_v<T, Ellipse> || std::is_same_v<T, RedactedArea>) {
          s.opposite = shift ? SquareCorner(start_, p) : p;
        } else if constexpr (std::is_same_v<T, Step>) {
          s.tail = shift ? SnappedTo45(start_, p) : p;
        } else if constexpr (std::is_same_v<T, Text>) {
          s.corner = {std::min(start_.x, p.x), std::min(start_.y, p.y)};
          s.width = std::abs(p.x - start_.x);
          s.height = std::abs(p.y - start_.y);
        } else {
          const PointF last = s.points.back();
          if (std::hypot(p.x - last.x, p.y - last.y) >= kStrokeStep) s.points.push_back(p);
        }
      },
      preview_.shape);
}

std::optional<Object> DrawingTool::Finished() const {
  const BoundsF b = GeometryBounds(preview_.shape);
  const double w = b.right - b.left, h = b.bottom - b.top;
  if (std::holds_alternative<Arrow>(preview_.shape) || std::holds_alternative<Line>(preview_.shape)) {
    if (std::hypot(w, h) < kSmallestDrawing) return std::nullopt;
  } else if (std::holds_alternative<Box>(preview_.shape) || std::holds_alternative<Ellipse>(preview_.shape) ||
             std::holds_alternative<RedactedArea>(preview_.shape)) {
    if (w < kSmallestDrawing || h < kSmallestDrawing) return std::nullopt;
  } else if (const auto* text = std::get_if<Text>(&preview_.shape)) {
    // A click places a box as wide as its lines; a drag too narrow to hold a letter was a click.
    if (text->width < kSmallestDrawing * 4) return Object{TextAt(start_), preview_.style};
  }
  return preview_;  // a stroke that never moved is a dot, a step a click
}

}  // namespace tessellum
