// Port: reading pixels from the screen.
#pragma once

#include "image/image.h"
#include "image/rect.h"

namespace tessellum {

class Screen {
 public:
  virtual ~Screen() = default;

  // Copies the rectangle, taken as given (not clipped to the screen), into `target` in the
  // display's own depth with the system palette where the display has one; what of it no monitor
  // shows is black; translucent windows appear in it. `withCursor`
  // draws the mouse cursor in, its hotspot on the mouse position. On failure returns false and
  // leaves `target` as it was.
  virtual bool CaptureScreenRect(const Rect& rect, bool withCursor,
                                 Image& target) = 0;
};

}  // namespace tessellum
