// The drawing tools as pointer rules: a press starts an object, moves shape its preview (Shift
// keeping lines at 45-degree multiples and boxes square), the release gives the finished object.
#pragma once

#include <optional>

#include "editor/object.h"

namespace tessellum {

// kCrop is no drawing tool: the editor's crop rules take its pointer.
enum class Tool {
  kSelect, kArrow, kLine, kRectangle, kEllipse, kPen, kHighlighter, kStep, kPixelate, kBlur, kCrop, kText
};

class DrawingTool {
 public:
  // `tool` is any tool but kSelect and kCrop; `strength` is a redaction's block or radius.
  DrawingTool(Tool tool, const Style& style, PointF start, int strength = 0);

  void MovedTo(PointF point, bool shift);
  const Object& Preview() const { return preview_; }
  // The object to add, or none when the drag was too short to mean one (a click).
  std::optional<Object> Finished() const;

 private:
  PointF start_;
  Object preview_;
};

}  // namespace tessellum
