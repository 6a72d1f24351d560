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
  bool operator==(const Rect&) const = default;
};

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
};

}  // namespace tessellum
