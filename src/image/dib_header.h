// The header of the image as a device-independent bitmap: the info header and the colour table
// that precede its rows, in a BMP file and in a packed DIB alike.
#pragma once

#include <cstdint>
#include <vector>

#include "image/image.h"

namespace tessellum {

// BITMAPINFOHEADER and colour table: what precedes the rows in a packed DIB.
std::vector<std::uint8_t> DibHeader(const Image& image);

}  // namespace tessellum
