/*
 * Draws a picture by formula straight into an image's rows and, pixel by pixel, notes the colour
 * each one should show. The two are filled in the same loop, from left to right within a row, so
 * the list of colours follows the pixels. A palette has to be set before the rows are drawn,
 * because the colours of indexed pixels are read back from the image.
 */
#include "test_pictures.h"

#include <cstring>

namespace tessellum::testing {

// The top bits repeated into the low ones, as the system itself widens 5-5-5 pixels for display.
std::uint8_t Level5To8(unsigned level) { return static_cast<std::uint8_t>(level << 3 | level >> 2); }

namespace {

void Put(std::vector<std::uint8_t>& rgb, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  rgb.push_back(r);
  rgb.push_back(g);
  rgb.push_back(b);
}

// The sums wrap at 256: entry 9 has green 255 - 261 = -6, stored as 250. The factors are odd, so
// no two entries share a colour and a wrong index shows.
std::vector<PaletteEntry> PatternPalette(int depth) {
  if (depth == 1) return {{0, 0, 0}, {255, 255, 255}};
  std::vector<PaletteEntry> palette;
  for (int i = 0; i < (1 << depth); ++i) {
    palette.push_back({static_cast<std::uint8_t>(i * 53 + 7), static_cast<std::uint8_t>(255 - i * 29),
                       static_cast<std::uint8_t>(i * 97 + 100)});
  }
  return palette;
}

}  // namespace

TestPicture PatternPicture(int depth, int width, int height) {
  TestPicture picture{Image::Allocate(width, height, depth), {}};
  Image& image = picture.image;
  std::memset(image.Bits().data(), 0xA5, image.SizeInBytes());
  if (depth <= 8) image.SetPalette(PatternPalette(depth));

  for (int y = 0; y < height; ++y) {
    std::uint8_t* row = image.Row(y);
    // Palette rows are built bit by bit; clear the pixels' bytes but leave the padding as junk.
    if (depth <= 8) std::memset(row, 0, (static_cast<std::size_t>(width) * depth + 7) / 8);
    for (int x = 0; x < width; ++x) {
      const auto r = static_cast<std::uint8_t>(x * 40 + y * 3);
      const auto g = static_cast<std::uint8_t>(y * 50 + x);
      const auto b = static_cast<std::uint8_t>(x * y * 7 + 5);
      switch (depth) {
        case 32:
          // Bytes lie blue, green, red; the fourth is no colour and is left out of the expected
          // list.
          row[x * 4] = b, row[x * 4 + 1] = g, row[x * 4 + 2] = r, row[x * 4 + 3] = 0x5A;
          Put(picture.rgb, r, g, b);
          break;
        case 24:
          row[x * 3] = b, row[x * 3 + 1] = g, row[x * 3 + 2] = r;
          Put(picture.rgb, r, g, b);
          break;
        case 16: {
          const unsigned r5 = r >> 3, g5 = g >> 3, b5 = b >> 3;
          const unsigned pixel = r5 << 10 | g5 << 5 | b5;
          row[x * 2] = static_cast<std::uint8_t>(pixel);
          row[x * 2 + 1] = static_cast<std::uint8_t>(pixel >> 8);
          // The expected colour comes from the five bits kept, not the eight computed: red 40
          // becomes 5 and is expected as 41.
          Put(picture.rgb, Level5To8(r5), Level5To8(g5), Level5To8(b5));
          break;
        }
        default: {
          const unsigned index = static_cast<unsigned>(x + 2 * y + x * y) % (1u << depth);
          const int bit = x * depth;
          // The leftmost pixel takes the highest bits: at depth 4, pixel 0 is shifted by 4 and
          // pixel 1 by 0. The OR relies on the row having been cleared.
          row[bit / 8] |= static_cast<std::uint8_t>(index << (8 - depth - bit % 8));
          const PaletteEntry& c = image.Palette()[index];
          Put(picture.rgb, c.red, c.green, c.blue);
        }
      }
    }
  }
  return picture;
}

}  // namespace tessellum::testing
