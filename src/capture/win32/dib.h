// The screenshot image as GDI takes it: the image drawn into a rectangle of a device context
// straight from its own pixels, its header that of a packed DIB (image/dib_header.h).
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "image/dib_header.h"
#include "image/image.h"
#include "capture/screen.h"

namespace tessellum {

// Draws the image into `target`: pixel for pixel at its own size, halftoned when scaled.
void DrawImage(HDC dc, const Image& image, const Rect& target);

}  // namespace tessellum
