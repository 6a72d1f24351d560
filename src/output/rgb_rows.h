// One row of an image of any depth as 8-bit red, green, blue triples: what the PNG, TIFF and JPEG
// writers store for true-colour files and for the palette depths that a format cannot keep.
#pragma once

#include <cstdint>

#include "image/image.h"

namespace tessellum {

// Writes 3 x width bytes for row y (counted from the top). Palette indices beyond the palette read
// as black; 16-bit pixels are 5-5-5 and each 5-bit level is spread over the whole 8-bit range.
void RgbRow(const Image& image, int y, std::uint8_t* out);

// Rows first to first + count - 1 into consecutive rows of out, the top one first, as RgbRow
// gives them. They are read bottom row first: the image lies bottom-up, so that runs upwards
// through memory, the way the processor fetches ahead by itself, and is the faster way through
// a run of rows.
void RgbRows(const Image& image, int first, int count, std::uint8_t* out);

}  // namespace tessellum
