// One row of an image of any depth as 8-bit red, green, blue triples: what the PNG, TIFF and JPEG
// writers store for true-colour files and for the palette depths that a format cannot keep.
#pragma once

#include <cstdint>

#include "capture/image.h"

namespace tessellum {

// Writes 3 x width bytes for row y (counted from the top). Palette indices beyond the palette read
// as black; 16-bit pixels are 5-5-5 and each 5-bit level is spread over the whole 8-bit range.
void RgbRow(const Image& image, int y, std::uint8_t* out);

}  // namespace tessellum
