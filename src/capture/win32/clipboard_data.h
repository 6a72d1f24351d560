// A shot in the clipboard's own formats: the packed DIB and the GDI palette that a program asking
// for them is given.
#pragma once

#include <windows.h>

#include "capture/image.h"

namespace tessellum {

// CF_DIB: the header, the colour table and the rows in one movable block; null when memory fails.
HGLOBAL PackedDib(const Image& image);

// CF_PALETTE: the image's colour table as a palette; null when GDI refuses it.
HPALETTE ClipboardPalette(const Image& image);

}  // namespace tessellum
