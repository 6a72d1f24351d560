// Port: reading pixels from the screen.
#pragma once

#include "capture/image.h"

namespace tessellum {

// Screen coordinates of the primary display; right and bottom are exclusive.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool Empty() const { return Width() <= 0 || Height() <= 0; }
  bool operator==(const Rect&) const = default;
};

// The part of `a` that lies in `b`; empty when they do not meet. A window's shot is cut to the
// screen so: a copy of pixels past the screen's edge gives none, and can spoil the whole copy.
Rect Intersection(const Rect& a, const Rect& b);

class Screen {
 public:
  virtual ~Screen() = default;

  // Copies the rectangle, taken as given (not clipped to the screen), into `target` in the
  // display's own depth with the system palette where the display has one. `captureLayered` lets
  // translucent windows appear in the copy; `withCursor` draws the mouse cursor in, its hotspot on
  // the mouse position. On failure returns false and leaves `target` as it was.
  virtual bool CaptureScreenRect(const Rect& rect, bool captureLayered, bool withCursor,
                                 Image& target) = 0;

  virtual Rect PrimaryScreenRect() = 0;
  // The rectangle around every monitor; the primary one's when there is only that.
  virtual Rect VirtualScreenRect() = 0;
};

}  // namespace tessellum
