#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "decoders.h"
#include "fakes/failing_sink.h"
#include "output/jpeg_writer.h"

namespace tessellum {
namespace {

struct Colour {
  std::uint8_t r, g, b;
};

// 32 x 32 pixels: the top half one colour, the bottom half another, split on a block boundary so
// that JPEG keeps both nearly exactly.
Image TwoBands(int depth, Colour top, Colour bottom) {
  Image image = Image::Allocate(32, 32, depth);
  if (depth <= 8) image.SetPalette({{top.r, top.g, top.b}, {bottom.r, bottom.g, bottom.b}});
  for (int y = 0; y < 32; ++y) {
    const Colour c = y < 16 ? top : bottom;
    std::uint8_t* row = image.Row(y);
    for (int x = 0; x < 32; ++x) {
      switch (depth) {
        case 32: row[4 * x] = c.b, row[4 * x + 1] = c.g, row[4 * x + 2] = c.r; break;
        case 24: row[3 * x] = c.b, row[3 * x + 1] = c.g, row[3 * x + 2] = c.r; break;
        case 16: {
          const unsigned p = (c.r >> 3) << 10 | (c.g >> 3) << 5 | c.b >> 3;
          row[2 * x] = static_cast<std::uint8_t>(p), row[2 * x + 1] = static_cast<std::uint8_t>(p >> 8);
          break;
        }
        default: break;
      }
    }
    // Palette depths: index 0 on top, 1 below, packed from the high bits.
    if (depth <= 8 && y >= 16) {
      const std::size_t bytes = static_cast<std::size_t>(32 * depth / 8);
      for (std::size_t i = 0; i < bytes; ++i) {
        row[i] = depth == 8 ? 1 : depth == 4 ? 0x11 : 0xFF;
      }
    }
  }
  return image;
}

std::vector<std::uint8_t> Jpeg(const Image& image, int quality) {
  MemorySink sink;
  EXPECT_TRUE(WriteJpeg(image, quality, sink));
  return sink.Bytes();
}

class JpegDepths : public ::testing::TestWithParam<int> {};

TEST_P(JpegDepths, DecodesToTheColoursTheRightWayUp) {
  // Levels that 5-5-5 pixels hold exactly.
  const Colour top{0xF7, 0x84, 0x10}, bottom{0x21, 0x5A, 0xCE};
  const auto file = Jpeg(TwoBands(GetParam(), top, bottom), 95);
  auto decoded = testing::DecodeJpeg(file);
  ASSERT_TRUE(decoded.ok) << decoded.error;
  ASSERT_EQ(decoded.width, 32);
  ASSERT_EQ(decoded.height, 32);
  for (int y : {0, 7, 24, 31}) {
    const Colour want = y < 16 ? top : bottom;
    for (int x : {0, 13, 31}) {
      const std::uint8_t* got = &decoded.rgb[static_cast<std::size_t>(y * 32 + x) * 3];
      EXPECT_NEAR(got[0], want.r, 3) << x << "," << y;
      EXPECT_NEAR(got[1], want.g, 3) << x << "," << y;
      EXPECT_NEAR(got[2], want.b, 3) << x << "," << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Writer, JpegDepths, ::testing::Values(1, 4, 8, 16, 24, 32));

class JpegQuality : public ::testing::TestWithParam<int> {};

// Baseline colour JFIF with exactly the tables libjpeg makes for the quality, forced to 8 bits.
TEST_P(JpegQuality, IsBaselineColourWithTheQualitysTables) {
  const auto facts = testing::ReadJpegFacts(Jpeg(TwoBands(32, {10, 20, 30}, {200, 100, 0}), GetParam()));
  ASSERT_TRUE(facts.ok);
  EXPECT_TRUE(facts.jfif);
  EXPECT_TRUE(facts.baselineMarker);
  EXPECT_FALSE(facts.progressive);
  EXPECT_EQ(facts.components, 3);
  EXPECT_EQ(facts.quantTables, testing::ReferenceQuantTables(GetParam()));
  for (const auto& table : facts.quantTables) {
    for (unsigned value : table) EXPECT_LE(value, 255u);
  }
}

INSTANTIATE_TEST_SUITE_P(Writer, JpegQuality, ::testing::Values(1, 10, 85, 100));

TEST(JpegWriter, AnEmptyImageOrAFailingSinkGivesFalse) {
  MemorySink sink;
  EXPECT_FALSE(WriteJpeg(Image(), 85, sink));
  EXPECT_TRUE(sink.Bytes().empty());

  // A picture of noise at full quality fills several output blocks: fail at the first and later.
  Image noise = Image::Allocate(400, 300, 32);
  for (std::size_t i = 0; i < noise.SizeInBytes(); ++i) noise.Bits()[i] = static_cast<std::uint8_t>(i * 2654435761u >> 13);
  for (int failAt = 0; failAt < 3; ++failAt) {
    testing::FailingSink failing(failAt);
    EXPECT_FALSE(WriteJpeg(noise, 100, failing)) << failAt;
  }
}

}  // namespace
}  // namespace tessellum
