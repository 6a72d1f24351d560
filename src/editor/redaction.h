// Pixelate and blur as redaction: the area's pixels are computed from the shot's own pixels only,
// never from objects drawn below or above, and written over whatever lies beneath in the picture.
// Pixelate: every pixel is the mean of its block, the blocks anchored at the area's top-left
// corner; a partial block at the right or bottom edge is the mean of that partial block when it
// is at least kSmallestBlock pixels across, else it joins its neighbour, so that no block is under
// kSmallestBlock pixels on a side and no pixel of the shot survives as it was. An area narrower
// than that is sampled from kSmallestBlock pixels of the shot centred on it (within the shot).
// Blur: three box passes each way, close to a Gaussian of a standard deviation half the radius,
// the area's edge pixels standing in for what lies past its edges.
#pragma once

#include <array>

#include "image/image.h"
#include "image/rect.h"
#include "editor/object.h"

namespace tessellum {

constexpr int kSmallestBlock = 4;
constexpr int kLargestBlock = 64;
constexpr int kDefaultBlock = 12;
constexpr int kSmallestBlurRadius = 2;
constexpr int kLargestBlurRadius = 30;
constexpr int kDefaultBlurRadius = 8;

// The kind's range of strengths.
int SmallestStrength(Redaction kind);
int LargestStrength(Redaction kind);

// The shot's pixels the area covers: from the pixel under one corner to the pixel before the other,
// within the shot.
Rect RedactedPixels(const RedactedArea& area, int shotWidth, int shotHeight);

// The half-widths of the three box passes for a blur of `radius`.
std::array<int, 3> BlurBoxes(int radius);

// Writes the redacted area into the 32-bit `target`, whose (0, 0) is picture point `origin`;
// only what lies inside the target is written, but it is computed from the whole area.
void DrawRedaction(const RedactedArea& area, const Image& shot, Image& target, Point origin);

}  // namespace tessellum
