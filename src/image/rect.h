// Rectangles and points in virtual-screen coordinates, the geometry every floor of the program
// shares.
#pragma once

namespace tessellum {

// Virtual-screen coordinates: (0,0) is the primary monitor's top-left, other monitors may lie at
// negative ones; right and bottom are exclusive.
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

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

// The part of `a` that lies in `b`; empty when they do not meet. A window's shot is cut to the
// screen so: a copy of pixels past the screen's edge gives none, and can spoil the whole copy.
Rect Intersection(const Rect& a, const Rect& b);

}  // namespace tessellum
