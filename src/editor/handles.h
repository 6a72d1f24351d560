// The grips of a selected object and what dragging one does: eight around boxes, ellipses and the
// bounds of pen and highlighter strokes, the two ends of lines and arrows.
#pragma once

#include <optional>
#include <vector>

#include "editor/object.h"

namespace tessellum {

enum class Handle {
  kTopLeft,
  kTop,
  kTopRight,
  kRight,
  kBottomRight,
  kBottom,
  kBottomLeft,
  kLeft,
  kStart,  // a line's or arrow's first point
  kEnd,    // its last (the arrow's head)
};

struct HandlePosition {
  Handle handle;
  PointF at;
};

// The handles the object shows when it is the one selected.
std::vector<HandlePosition> HandlesOf(const Shape& shape);

// The handle within `reach` picture pixels of `point`, if any.
std::optional<Handle> HandleAt(const Shape& shape, PointF point, double reach);

// `original` with `handle` dragged to `to`. Shift keeps lines at 45-degree multiples and, at a
// corner, boxes square; strokes are stretched to the new bounds.
Shape DraggedHandle(const Shape& original, Handle handle, PointF to, bool shift);

}  // namespace tessellum
