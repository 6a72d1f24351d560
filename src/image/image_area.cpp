/*
 * Cuts a rectangle out of an image row by row. The columns that the source can supply are worked
 * out once; each target row is then zeroed where the source falls short and filled with what it
 * has. Whole-byte depths are copied as one block, smaller ones pixel by pixel, since source and
 * target pixels may sit at different bits of a byte.
 */
#include "image/image_area.h"

#include <algorithm>
#include <cstring>

namespace tessellum {

namespace {

// Pixel x of a row of a depth under 8 bits; the leftmost pixel sits in the high bits of a byte.
unsigned PixelBits(const std::uint8_t* row, int x, int bitsPerPixel) {
  const int bit = x * bitsPerPixel;
  // At 4 bits, x = 3 starts at bit 12: byte 1, shift 8 - 4 - 4 = 0, so the low half.
  const int shift = 8 - bitsPerPixel - bit % 8;
  return (row[bit / 8] >> shift) & ((1u << bitsPerPixel) - 1);
}

void SetPixelBits(std::uint8_t* row, int x, int bitsPerPixel, unsigned value) {
  const int bit = x * bitsPerPixel;
  const int shift = 8 - bitsPerPixel - bit % 8;
  const unsigned mask = ((1u << bitsPerPixel) - 1) << shift;
  // Only this pixel's bits are cleared, so its neighbours in the same byte survive.
  row[bit / 8] = static_cast<std::uint8_t>((row[bit / 8] & ~mask) | (value << shift));
}

}  // namespace

void CopyArea(const Image& source, const Rect& area, Image& target) {
  const int bits = source.BitsPerPixel();
  // The columns of the area that the source holds, in target coordinates.
  const int firstColumn = std::max(0, -area.left);
  // An area with left -3 and width 10 over a source 5 wide fills columns 3 to 7 from source
  // columns 0 to 4.
  const int endColumn = std::min(area.Width(), source.Width() - area.left);
  const bool wholeRows = firstColumn == 0 && endColumn == area.Width();
  for (int y = 0; y < target.Height(); ++y) {
    std::uint8_t* to = target.Row(y);
    const int sourceY = area.top + y;
    // A fully covered row needs no clearing, since each of its pixels is overwritten below.
    if (!wholeRows || sourceY < 0 || sourceY >= source.Height())
      std::memset(to, 0, target.Stride());
    if (sourceY < 0 || sourceY >= source.Height() || firstColumn >= endColumn) continue;
    const std::uint8_t* from = source.Row(sourceY);
    if (bits % 8 == 0) {
      const std::size_t bytesPerPixel = static_cast<std::size_t>(bits / 8);
      std::memcpy(to + static_cast<std::size_t>(firstColumn) * bytesPerPixel,
                  from + static_cast<std::size_t>(area.left + firstColumn) * bytesPerPixel,
                  static_cast<std::size_t>(endColumn - firstColumn) * bytesPerPixel);
    } else {
      for (int x = firstColumn; x < endColumn; ++x) {
        SetPixelBits(to, x, bits, PixelBits(from, area.left + x, bits));
      }
    }
  }
}

}  // namespace tessellum
