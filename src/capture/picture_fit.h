// How a picture sits in a box that may be smaller than it: the preview page and the viewer both
// show a shot at its own size when it fits and scaled down with its proportions when it does not.
#pragma once

#include "capture/screen.h"

namespace tessellum {

// The preview page's picture box.
inline constexpr int kPreviewWidth = 372;
inline constexpr int kPreviewHeight = 256;

// The rectangle, inside a box at (0, 0), where the picture is drawn: its own size when it is
// narrower and lower than the box (or as large), otherwise scaled down to fit keeping its
// proportions, rounded down; centred either way. A scaled side never shrinks below one pixel.
Rect FitPicture(int pictureWidth, int pictureHeight, int boxWidth, int boxHeight);

}  // namespace tessellum
