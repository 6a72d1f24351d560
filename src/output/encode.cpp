/*
 * Picks the writer by format number and turns the slider position into that writer's own scale.
 */
#include "output/encode.h"

#include "output/bmp_writer.h"
#include "output/jpeg_writer.h"
#include "output/png_writer.h"
#include "output/quality.h"
#include "output/tiff_writer.h"

namespace tessellum {

bool EncodeImage(const Image& image, int saveFormat, int qualityPosition, ByteSink& sink) {
  switch (saveFormat) {
    case 2: return WriteJpeg(image, JpegQualityFor(qualityPosition), sink);
    // Position 80 is JPEG quality 80 but deflate level 2 here.
    case 3: return WritePng(image, PngLevelFor(qualityPosition), sink);
    case 4: return WriteTiff(image, sink);
    default: return WriteBmp(image, sink);
  }
}

}  // namespace tessellum
