// A shot in the clipboard's own formats: the packed DIB, the GDI palette and the PNG file that a
// program asking for them is given.
#pragma once

#include <windows.h>

#include "image/image.h"

namespace tessellum {

// CF_DIB: the header, the colour table and the rows in one movable block; null when memory fails.
// A 32-bit shot's fourth byte, which the screen leaves 0, is 255: programs that read it as alpha
// paste an opaque picture.
HGLOBAL PackedDib(const Image& image);

// CF_PALETTE: the image's colour table as a palette; null when GDI refuses it.
HPALETTE ClipboardPalette(const Image& image);

// The registered format "PNG", which browsers and office programs prefer: a whole PNG file in a
// movable block; null when memory or the encoder fails.
HGLOBAL PngFile(const Image& image);

}  // namespace tessellum
