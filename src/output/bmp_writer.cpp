/*
 * Puts a BMP file together: the headers are built in memory, then written ahead of the image's
 * stored rows.
 */
#include "output/bmp_writer.h"

#include "image/byte_order.h"
#include "image/dib_header.h"

namespace tessellum {

namespace {

constexpr std::uint32_t kFileHeaderSize = 14;

}  // namespace

std::vector<std::uint8_t> BmpHeaders(const Image& image) {
  const std::vector<std::uint8_t> dib = DibHeader(image);
  // A 40-byte DIB header without colour table puts the rows at 14 + 40 = 54.
  const auto pixelOffset = static_cast<std::uint32_t>(kFileHeaderSize + dib.size());
  const auto imageSize = static_cast<std::uint32_t>(image.SizeInBytes());

  std::vector<std::uint8_t> out;
  out.reserve(pixelOffset);
  out.push_back('B');
  out.push_back('M');
  PutLe32(out, pixelOffset + imageSize);
  PutLe32(out, 0);  // reserved
  PutLe32(out, pixelOffset);
  out.insert(out.end(), dib.begin(), dib.end());
  return out;
}

bool WriteBmp(const Image& image, ByteSink& sink) {
  if (image.Empty()) return false;
  // When the headers cannot be written, the rows are not tried.
  return sink.Write(BmpHeaders(image)) && sink.Write(image.Bits());
}

}  // namespace tessellum
