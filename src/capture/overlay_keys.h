// The overlay's arrow keys: the pointer or the drawn rectangle moved by one pixel (ten with Ctrl),
// the right or bottom edge moved with Shift, everything kept on the frozen screen.
#pragma once

#include "image/rect.h"

namespace tessellum {

enum class Arrow { kLeft, kRight, kUp, kDown };

struct ArrowKey {
  Arrow arrow;
  bool ctrl = false;   // ten pixels instead of one
  bool shift = false;  // the right or bottom edge instead of the whole rectangle
};

// The pointer after an arrow, kept on `screen` (Shift means nothing to it).
Point PointerAfter(Point pointer, ArrowKey key, const Rect& screen);

// The selection after an arrow: moved whole, kept on `screen` at its size; or, with Shift, its right
// (left and right arrows) or bottom (up and down) edge moved, kept on `screen` and at least 2 pixels
// from the opposite edge, as a narrower rectangle is no selection.
Rect SelectionAfter(const Rect& selection, ArrowKey key, const Rect& screen);

}  // namespace tessellum
