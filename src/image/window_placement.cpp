#include "image/window_placement.h"

#include <algorithm>

namespace tessellum {

namespace {

// `start` moved as little as needed for `length` to lie within [low, high), or to `low` when
// it cannot.
int Within(int start, int length, int low, int high) { return std::max(low, std::min(start, high - length)); }

}  // namespace

Rect PlaceWindow(const Rect& window, const Rect& anchor, const Rect& workArea) {
  const int width = window.Width();
  const int height = window.Height();
  const int left = Within(anchor.left + (anchor.Width() - width) / 2, width, workArea.left, workArea.right);
  const int top = Within(anchor.top + (anchor.Height() - height) / 2, height, workArea.top, workArea.bottom);
  return {left, top, left + width, top + height};
}

int WidestDialog(const Rect& workArea) { return workArea.Width() * 9 / 10; }

}  // namespace tessellum
