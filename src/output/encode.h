// Encoding the shot in the format a save asks for.
#pragma once

#include "image/image.h"
#include "output/byte_sink.h"

namespace tessellum {

// SaveFormat: 1 BMP, 2 JPEG, 3 PNG, 4 TIFF; any other number is written as BMP, matching the
// extension it gets. `qualityPosition` is the quality slider's position (`QualityJPEG`).
// False when the image is empty or encoding or the sink failed.
bool EncodeImage(const Image& image, int saveFormat, int qualityPosition, ByteSink& sink);

}  // namespace tessellum
