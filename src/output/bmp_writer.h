// BMP files at the image's own depth: file header, info header, colour table where the depth
// needs one, then the rows exactly as stored.
#pragma once

#include <cstdint>
#include <vector>

#include "image/image.h"
#include "output/byte_sink.h"

namespace tessellum {

// The headers and colour table that precede the rows.
std::vector<std::uint8_t> BmpHeaders(const Image& image);

// Writes the whole file; false when the sink failed or the image is empty.
bool WriteBmp(const Image& image, ByteSink& sink);

}  // namespace tessellum
