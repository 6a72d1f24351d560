/*
 * Cuts a tree of frozen windows down to what lies on the screen, then finds the nested rectangles
 * under a point and picks one by depth. Each query walks the tree afresh, so the stored depth is
 * clamped to the levels found there and not changed by mere pointer movement. Stepping starts from
 * that clamped depth and stores the result.
 */
#include "capture/frozen_windows.h"

#include <algorithm>

namespace tessellum {

namespace {

bool Holds(const Rect& rect, Point point) {
  return rect.left <= point.x && point.x < rect.right && rect.top <= point.y && point.y < rect.bottom;
}

// A dropped window takes its whole subtree along, and children are cut to the already cut frame,
// so nothing kept reaches past the outermost bounds.
void CutInto(const std::vector<FrozenWindow>& windows, const Rect& bounds, std::vector<FrozenWindow>& kept) {
  for (const FrozenWindow& window : windows) {
    if (window.cloaked) continue;
    const Rect frame = Intersection(window.frame, bounds);
    if (frame.Empty()) continue;
    FrozenWindow cut{frame, false, {}};
    CutInto(window.children, frame, cut.children);
    kept.push_back(std::move(cut));
  }
}

}  // namespace

std::vector<FrozenWindow> OutlinableWindows(const std::vector<FrozenWindow>& windows, const Rect& screen) {
  std::vector<FrozenWindow> kept;
  CutInto(windows, screen, kept);
  return kept;
}

std::vector<Rect> NestedUnder(const std::vector<FrozenWindow>& windows, Point point) {
  std::vector<Rect> nested;
  const std::vector<FrozenWindow>* level = &windows;
  for (;;) {
    // The first that holds the point is the topmost there.
    auto found = std::find_if(level->begin(), level->end(),
                              [point](const FrozenWindow& window) { return Holds(window.frame, point); });
    if (found == level->end()) break;
    nested.push_back(found->frame);
    level = &found->children;
  }
  return nested;
}

int WindowPick::DepthUnder(Point point) const {
  const int levels = static_cast<int>(NestedUnder(windows_, point).size());
  return std::min(depth_, std::max(levels - 1, 0));
}

Rect WindowPick::Outlined(Point point) const {
  const std::vector<Rect> nested = NestedUnder(windows_, point);
  if (nested.empty()) return {};
  return nested[std::min<size_t>(depth_, nested.size() - 1)];
}

void WindowPick::StepDown(Point point) {
  const int levels = static_cast<int>(NestedUnder(windows_, point).size());
  const int depth = DepthUnder(point);
  // Three levels give depths 0, 1, 2 and then 0 again; with no window there the depth resets to 0.
  depth_ = depth + 1 < levels ? depth + 1 : 0;
}

void WindowPick::StepUp(Point point) { depth_ = std::max(DepthUnder(point) - 1, 0); }

}  // namespace tessellum
