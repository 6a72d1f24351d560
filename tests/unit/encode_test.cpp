// The format a save asks for is the format written, readable by its own decoder.
#include <gtest/gtest.h>

#include "decoders.h"
#include "output/encode.h"
#include "test_pictures.h"

namespace tessellum {
namespace {

TEST(EncodeImage, WritesTheFormatAskedFor) {
  auto picture = testing::PatternPicture(32, 16, 16);
  auto encode = [&](int format) {
    MemorySink sink;
    EXPECT_TRUE(EncodeImage(picture.image, format, 85, sink)) << format;
    return sink.Bytes();
  };
  EXPECT_EQ(encode(1).at(0), 'B');
  EXPECT_TRUE(testing::DecodeJpeg(encode(2)).ok);
  auto png = testing::DecodePng(encode(3));
  EXPECT_EQ(png.rgb, picture.rgb);
  auto tiff = testing::DecodeTiff(encode(4));
  EXPECT_EQ(tiff.rgb, picture.rgb);
  EXPECT_EQ(encode(0), encode(1)) << "an unknown format is written as BMP";
}

}  // namespace
}  // namespace tessellum
