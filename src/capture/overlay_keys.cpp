/*
 * Turns an arrow key into a step along one axis and applies it to the pointer or the selection,
 * limiting the result to the screen.
 */
#include "capture/overlay_keys.h"

#include <algorithm>

namespace tessellum {

namespace {

constexpr int kSmallestSide = 2;

Point Step(ArrowKey key) {
  const int by = key.ctrl ? 10 : 1;
  switch (key.arrow) {
    case Arrow::kLeft:
      return {-by, 0};
    case Arrow::kRight:
      return {by, 0};
    case Arrow::kUp:
      return {0, -by};
    case Arrow::kDown:
      return {0, by};
  }
  return {};
}

// `start` moved by `by`, so that [start, start + length) stays within [low, high).
int Shifted(int start, int by, int length, int low, int high) {
  // The low bound is applied last, so a span longer than the range starts at low. A pointer at
  // 1915 on [0, 1920) moved by 10 stops at 1919.
  return std::max(low, std::min(start + by, high - length));
}

}  // namespace

Point PointerAfter(Point pointer, ArrowKey key, const Rect& screen) {
  const Point step = Step(key);
  return {Shifted(pointer.x, step.x, 1, screen.left, screen.right),
          Shifted(pointer.y, step.y, 1, screen.top, screen.bottom)};
}

Rect SelectionAfter(const Rect& selection, ArrowKey key, const Rect& screen) {
  const Point step = Step(key);
  Rect after = selection;
  if (key.shift) {
    // The upper limit is raised to the lower one where needed, because std::clamp requires them in
    // order: with left at 1919 on a screen ending at 1920, both become 1921.
    after.right = std::clamp(selection.right + step.x, selection.left + kSmallestSide,
                             std::max(screen.right, selection.left + kSmallestSide));
    after.bottom = std::clamp(selection.bottom + step.y, selection.top + kSmallestSide,
                              std::max(screen.bottom, selection.top + kSmallestSide));
    return after;
  }
  after.left = Shifted(selection.left, step.x, selection.Width(), screen.left, screen.right);
  after.top = Shifted(selection.top, step.y, selection.Height(), screen.top, screen.bottom);
  after.right = after.left + selection.Width();
  after.bottom = after.top + selection.Height();
  return after;
}

}  // namespace tessellum
