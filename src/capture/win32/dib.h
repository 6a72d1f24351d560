// The screenshot image as GDI takes it: the header of a packed DIB, and the image drawn into a
// rectangle of a device context straight from its own pixels.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "image/image.h"
#include "capture/screen.h"

namespace tessellum {

// BITMAPINFOHEADER and colour table: what precedes the rows in a packed DIB.
std::vector<std::uint8_t> DibHeader(const Image& image);

// Draws the image into `target`: pixel for pixel at its own size, halftoned when scaled.
void DrawImage(HDC dc, const Image& image, const Rect& target);

}  // namespace tessellum
