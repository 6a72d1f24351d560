// The checkerboard behind the inscription preview: it makes a transparent background visible.
#pragma once

#include <cstdint>

#include "image/image.h"

namespace tessellum {

constexpr int kCheckerCell = 8;  // pixels per side
constexpr std::uint32_t kCheckerSilver = 0xC0C0C0;
constexpr std::uint32_t kCheckerWhite = 0xFFFFFF;

// The colour (0xRRGGBB) of pixel (x, y): the top-left cell is silver and the colours alternate
// along rows and columns.
std::uint32_t CheckerboardColour(int x, int y);

// Paints the whole image as the checkerboard; cells at the right and bottom edges are cut off.
// Only true-colour images (24 or 32 bits) are painted; false for any other depth.
bool PaintCheckerboard(Image& image);

}  // namespace tessellum
