// The crop tool's rectangle: drawn from pixel to pixel (both kept), its handles on its corner and
// edge pixels, moved and resized by the overlay's keys (arrows move it, Ctrl by ten, Shift moves
// the right or bottom edge), always on the picture and at least a pixel.
#pragma once

#include "image/rect.h"
#include "editor/object.h"

namespace tessellum {

// The crop's first and last kept pixels, where its handles sit.
BoundsF CropCorners(const Rect& crop);

// The crop from kept pixel `a` to kept pixel `b`, in any order, on `picture`.
Rect CropBetween(PointF a, PointF b, const Rect& picture);

// The crop moved by (dx, dy) whole, kept on `picture` at its size.
Rect CropMoved(const Rect& crop, int dx, int dy, const Rect& picture);

// The crop after an arrow key of (dx, dy): moved, or with `edge` its right or bottom edge moved.
Rect CropAfterKey(const Rect& crop, int dx, int dy, bool edge, const Rect& picture);

}  // namespace tessellum
