// TIFF files in the program's own layout: little-endian, uncompressed, one strip, the data blocks
// first and the image file directory last. 1-bit images are bilevel, 4- and 8-bit images keep
// their palette, 16-, 24- and 32-bit images become 8-bit RGB.
#pragma once

#include "image/image.h"
#include "output/byte_sink.h"

namespace tessellum {

// Writes the whole file; false when the sink failed, the image is empty or too large for TIFF's
// 32-bit offsets.
bool WriteTiff(const Image& image, ByteSink& sink);

}  // namespace tessellum
