// The windows of a frozen screen, top to bottom, with their controls, and which of their
// rectangles the overlay outlines under the pointer before a rectangle is drawn.
#pragma once

#include <vector>

#include "image/rect.h"

namespace tessellum {

// A window or control as it was when the screen was frozen.
struct FrozenWindow {
  Rect frame;             // its visible frame (a top-level window's without the drop shadow)
  bool cloaked = false;   // hidden by the window manager (another virtual desktop, a suspended app)
  std::vector<FrozenWindow> children;  // its controls, top to bottom
  bool operator==(const FrozenWindow&) const = default;
};

// The windows that can be outlined: cloaked ones and ones that lie wholly off `screen` dropped,
// every frame cut to `screen`, children cut to their parent's frame; order kept.
std::vector<FrozenWindow> OutlinableWindows(const std::vector<FrozenWindow>& windows, const Rect& screen);

// The rectangles under `point`, from the topmost window down to the deepest control; empty when no
// window holds the point.
std::vector<Rect> NestedUnder(const std::vector<FrozenWindow>& windows, Point point);

// Which of the nested rectangles is outlined: a depth that Tab and the wheel step, kept while the
// pointer moves and clamped to what lies under it.
class WindowPick {
 public:
  explicit WindowPick(std::vector<FrozenWindow> windows) : windows_(std::move(windows)) {}

  // The rectangle outlined with the pointer at `point`; empty when there is none.
  Rect Outlined(Point point) const;
  // One level down, to the control under the pointer; from the deepest, back to the window.
  void StepDown(Point point);
  // One level up, to the window that holds the control; at the window, nothing.
  void StepUp(Point point);

 private:
  int DepthUnder(Point point) const;

  std::vector<FrozenWindow> windows_;
  int depth_ = 0;
};

}  // namespace tessellum
