/*
 * Intersects two rectangles by taking the inner edge on each side; rectangles that merely touch
 * give the all-zero one.
 */
#include "image/rect.h"

#include <algorithm>

namespace tessellum {

Rect Intersection(const Rect& a, const Rect& b) {
  const Rect overlap{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                     std::min(a.bottom, b.bottom)};
  return overlap.Empty() ? Rect{} : overlap;
}

}  // namespace tessellum
