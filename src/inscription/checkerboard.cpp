/*
 * Paints a two-colour checkerboard over an image, asking for the colour of each pixel by its
 * coordinates. An unsuitable image is refused before any pixel is written.
 */
#include "inscription/checkerboard.h"

namespace tessellum {

std::uint32_t CheckerboardColour(int x, int y) {
  // With 8-pixel cells, (8, 0) sums to 1 and is white; (8, 8) sums to 2 and is silver again.
  const bool silver = (x / kCheckerCell + y / kCheckerCell) % 2 == 0;
  return silver ? kCheckerSilver : kCheckerWhite;
}

bool PaintCheckerboard(Image& image) {
  const int bytesPerPixel = image.BitsPerPixel() / 8;
  if (image.Empty() || (bytesPerPixel != 3 && bytesPerPixel != 4)) return false;
  for (int y = 0; y < image.Height(); ++y) {
    std::uint8_t* pixel = image.Row(y);
    for (int x = 0; x < image.Width(); ++x, pixel += bytesPerPixel) {
      const std::uint32_t colour = CheckerboardColour(x, y);
      // Stored blue, green, red as a DIB keeps them; a fourth byte stays zero.
      pixel[0] = static_cast<std::uint8_t>(colour);
      pixel[1] = static_cast<std::uint8_t>(colour >> 8);
      pixel[2] = static_cast<std::uint8_t>(colour >> 16);
      if (bytesPerPixel == 4) pixel[3] = 0;
    }
  }
  return true;
}

}  // namespace tessellum
