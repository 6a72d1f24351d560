/*
 * Checks the colour function against hand-worked cells, then uses that function as the reference
 * for what the painter writes into an image, pixel by pixel. The images the painter refuses, an
 * empty one and an 8-bit one, come last.
 */
#include <gtest/gtest.h>

#include "inscription/checkerboard.h"

namespace tessellum {
namespace {

TEST(CheckerboardColour, SilverTopLeftCellThenAlternatingCells) {
  struct Case {
    int x, y;
    std::uint32_t colour;
  };
  // Cells are 8 pixels square and silver where column plus row is even: (335, 47) is cell 41, 5,
  // sum 46, silver, while (327, 47) is cell 40, 5, sum 45, white.
  const Case cases[] = {
      {0, 0, kCheckerSilver},    {7, 7, kCheckerSilver},  {8, 0, kCheckerWhite},
      {15, 7, kCheckerWhite},    {16, 0, kCheckerSilver}, {0, 8, kCheckerWhite},
      {8, 8, kCheckerSilver},    {7, 8, kCheckerWhite},   {335, 47, kCheckerSilver},
      {327, 47, kCheckerWhite},  {335, 39, kCheckerWhite},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CheckerboardColour(c.x, c.y), c.colour) << c.x << ", " << c.y;
  }
}

std::uint32_t PixelAt(const Image& image, int x, int y) {
  const int bytes = image.BitsPerPixel() / 8;
  const std::uint8_t* p = image.Row(y) + x * bytes;
  // Bytes lie blue, green, red in both depths, so the result compares directly with a 0xRRGGBB
  // colour; the fourth byte of a 32-bit pixel is not read.
  return static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[1]) << 8 | p[0];
}

TEST(PaintCheckerboard, CoversTheWholeStripInBothTrueColourDepths) {
  for (int depth : {24, 32}) {
    SCOPED_TRACE(depth);
    // An odd width puts row padding after the last pixel in 24 bits.
    for (auto [width, height] : {std::pair{336, 48}, std::pair{13, 5}}) {
      Image image = Image::Allocate(width, height, depth);
      std::fill(image.Bits().begin(), image.Bits().end(), std::uint8_t{0x55});
      ASSERT_TRUE(PaintCheckerboard(image));
      int wrong = 0;
      for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) wrong += PixelAt(image, x, y) != CheckerboardColour(x, y);
      }
      EXPECT_EQ(wrong, 0) << width << " x " << height;
    }
  }
}

TEST(PaintCheckerboard, LeavesPaletteDepthsAndEmptyImagesAlone) {
  Image empty;
  EXPECT_FALSE(PaintCheckerboard(empty));
  Image palette = Image::Allocate(16, 16, 8);
  std::fill(palette.Bits().begin(), palette.Bits().end(), std::uint8_t{7});
  EXPECT_FALSE(PaintCheckerboard(palette));
  EXPECT_EQ(palette.Bits()[0], 7);
}

}  // namespace
}  // namespace tessellum
