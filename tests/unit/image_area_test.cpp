#include "image/image_area.h"

#include <gtest/gtest.h>

namespace tessellum {
namespace {

// Every pixel of a source gets its own value, as wide as the depth allows.
unsigned Value(int x, int y, int bits) {
  const unsigned all = bits >= 32 ? 0xFFFFFFFFu : (1u << bits) - 1;
  return static_cast<unsigned>(x * 31 + y * 17 + 5) & all;
}

// Reads or writes pixel (x, y) bit by bit, the leftmost pixel in the high bits, independently of
// the code under test.
unsigned Get(const Image& image, int x, int y) {
  const int bits = image.BitsPerPixel();
  unsigned value = 0;
  for (int b = 0; b < bits; ++b) {
    const int at = x * bits + b;
    const int bit = (image.Row(y)[at / 8] >> (7 - at % 8)) & 1;
    value = value << 1 | static_cast<unsigned>(bit);
  }
  return value;
}

void Set(Image& image, int x, int y, unsigned value) {
  const int bits = image.BitsPerPixel();
  for (int b = 0; b < bits; ++b) {
    const int at = x * bits + b;
    const unsigned bit = (value >> (bits - 1 - b)) & 1;
    std::uint8_t& byte = image.Row(y)[at / 8];
    byte = static_cast<std::uint8_t>((byte & ~(1u << (7 - at % 8))) | bit << (7 - at % 8));
  }
}

Image Source(int width, int height, int bits) {
  Image image = Image::Allocate(width, height, bits);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) Set(image, x, y, Value(x, y, bits));
  }
  return image;
}

TEST(CopyArea, CopiesTheAreaPixelForPixelAtEveryDepth) {
  // Odd left edges and widths put the area's pixels off byte bounds at the small depths.
  const Rect areas[] = {
      {0, 0, 37, 23}, {3, 5, 20, 18}, {7, 1, 8, 2}, {1, 0, 36, 23}, {36, 22, 37, 23}};
  for (int bits : {1, 4, 8, 16, 24, 32}) {
    const Image source = Source(37, 23, bits);
    for (const Rect& area : areas) {
      SCOPED_TRACE(::testing::Message() << bits << " bits, area " << area.left << "," << area.top
                                        << " " << area.Width() << "x" << area.Height());
      Image cut = Image::Allocate(area.Width(), area.Height(), bits);
      CopyArea(source, area, cut);
      for (int y = 0; y < cut.Height(); ++y) {
        for (int x = 0; x < cut.Width(); ++x) {
          ASSERT_EQ(Get(cut, x, y), Value(area.left + x, area.top + y, bits)) << x << "," << y;
        }
      }
    }
  }
}

TEST(CopyArea, PartsOutsideTheSourceAreZero) {
  for (int bits : {4, 24}) {
    const Image source = Source(10, 8, bits);
    const Rect area{-2, 6, 12, 10};  // 2 columns left, 2 right and 2 rows below the source
    Image cut = Image::Allocate(area.Width(), area.Height(), bits);
    CopyArea(source, area, cut);
    for (int y = 0; y < cut.Height(); ++y) {
      for (int x = 0; x < cut.Width(); ++x) {
        const int sx = area.left + x;
        const int sy = area.top + y;
        const bool inside = sx >= 0 && sx < 10 && sy >= 0 && sy < 8;
        EXPECT_EQ(Get(cut, x, y), inside ? Value(sx, sy, bits) : 0u)
            << bits << ": " << x << "," << y;
      }
    }
  }
}

TEST(CopyArea, WritesEveryPixelOfATargetThatHeldOtherPixels) {
  const Image source = Source(12, 6, 4);
  Image target = Image::Allocate(5, 4, 4);
  for (std::uint8_t& byte : target.Bits()) byte = 0xFF;
  CopyArea(source, {9, 3, 14, 7}, target);  // partly beyond the right and bottom edges
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 5; ++x) {
      const bool inside = 9 + x < 12 && 3 + y < 6;
      EXPECT_EQ(Get(target, x, y), inside ? Value(9 + x, 3 + y, 4) : 0u) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace tessellum
