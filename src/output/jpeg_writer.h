// JPEG (JFIF) files through libjpeg: its defaults, the given quality with baseline tables forced,
// 8-bit RGB colour; never progressive, never greyscale.
#pragma once

#include "image/image.h"
#include "output/byte_sink.h"

namespace tessellum {

// Writes the whole file at `quality`, 1 to 100; false when the sink or libjpeg failed or the
// image is empty.
bool WriteJpeg(const Image& image, int quality, ByteSink& sink);

}  // namespace tessellum
