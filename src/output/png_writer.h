// PNG files: 8-bit RGB (colour type 2) for images of 16 bits a pixel and more, the palette and the
// image's own depth (colour type 3) below; not interlaced, no transparency; the chunks IHDR, PLTE
// for palette images, IDAT pieces of at most 65535 bytes, and IEND.
#pragma once

#include "image/image.h"
#include "output/byte_sink.h"

namespace tessellum {

// Writes the whole file with every row filtered (never with None) and deflated at `level`, 0 to 9;
// false when the sink or the compressor failed or the image is empty.
bool WritePng(const Image& image, int level, ByteSink& sink);

}  // namespace tessellum
