// BMP and TIFF against a raw write of the bytes they produce.
#include "output/bmp_writer.h"
#include "output/tiff_writer.h"
#include "raw_write.h"

namespace {

const bool registered = [] {
  tessellum::bench::RegisterAgainstRawWrite("Bmp", tessellum::WriteBmp);
  tessellum::bench::RegisterAgainstRawWrite("Tiff", tessellum::WriteTiff);
  return true;
}();

}  // namespace
