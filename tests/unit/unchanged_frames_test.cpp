// The frames a series that skips unchanged shots drops.
#include <gtest/gtest.h>

#include <cstring>

#include "capture/unchanged_frames.h"

namespace tessellum {
namespace {

Settings SkippingSeries() {
  Settings settings;
  settings.WorkMode = 2;
  settings.SeriesSkipUnchanged = true;
  return settings;
}

// A frame whose pixels follow `seed`, padding bytes included where the depth has them.
Image Frame(int width, int height, int bitsPerPixel, std::uint8_t seed = 1) {
  Image image = Image::Allocate(width, height, bitsPerPixel);
  auto bits = image.Bits();
  for (std::size_t i = 0; i < bits.size(); ++i) bits[i] = static_cast<std::uint8_t>(seed + i * 7);
  return image;
}

void Flip(Image& image, int x, int y) { image.Row(y)[x * image.BitsPerPixel() / 8] ^= 0x01; }

struct ChangeCase {
  const char* what;
  int x;
  int y;
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.what; }

class UnchangedFramesChange : public ::testing::TestWithParam<ChangeCase> {};

// Wherever one byte of the picture changes, the frame is written and is the one kept from then on.
TEST_P(UnchangedFramesChange, ADifferenceAnywhereIsWrittenAndKept) {
  const Settings settings = SkippingSeries();
  UnchangedFrames frames;
  Image first = Frame(33, 20, 32);
  EXPECT_FALSE(frames.Skip(settings, first));
  EXPECT_TRUE(frames.Skip(settings, Frame(33, 20, 32)));

  Image changed = Frame(33, 20, 32);
  Flip(changed, GetParam().x, GetParam().y);
  EXPECT_FALSE(frames.Skip(settings, changed));
  Image again = Frame(33, 20, 32);
  Flip(again, GetParam().x, GetParam().y);
  EXPECT_TRUE(frames.Skip(settings, again));
  // Only the last frame written is kept: the first one no longer matches.
  EXPECT_FALSE(frames.Skip(settings, Frame(33, 20, 32)));
}

INSTANTIATE_TEST_SUITE_P(Rows, UnchangedFramesChange,
                         ::testing::Values(ChangeCase{"TopLeft", 0, 0}, ChangeCase{"BottomRight", 32, 19},
                                           ChangeCase{"Middle", 16, 10}, ChangeCase{"BottomLeft", 0, 19}),
                         [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.what); });

TEST(UnchangedFrames, RowPaddingIsNoChange) {
  const Settings settings = SkippingSeries();
  UnchangedFrames frames;
  // 3 pixels of 24 bits: 9 bytes of picture, 3 of padding in every row.
  EXPECT_FALSE(frames.Skip(settings, Frame(3, 4, 24)));
  Image padded = Frame(3, 4, 24);
  for (int y = 0; y < 4; ++y) padded.Row(y)[10] ^= 0xFF;
  EXPECT_TRUE(frames.Skip(settings, padded));
}

TEST(UnchangedFrames, AnotherSizeDepthOrPaletteIsAChange) {
  const Settings settings = SkippingSeries();
  UnchangedFrames frames;
  Image paletted = Frame(8, 8, 8);
  paletted.SetPalette({{1, 2, 3}});
  EXPECT_FALSE(frames.Skip(settings, paletted));

  Image otherPalette = Frame(8, 8, 8);
  otherPalette.SetPalette({{1, 2, 4}});
  EXPECT_FALSE(frames.Skip(settings, otherPalette));
  // A window series: the window grew, with the same bytes at its start.
  EXPECT_FALSE(frames.Skip(settings, Frame(8, 9, 8)));
  EXPECT_FALSE(frames.Skip(settings, Frame(4, 4, 32)));
  EXPECT_FALSE(frames.Skip(settings, Frame(8, 4, 16)));
  EXPECT_TRUE(frames.Skip(settings, Frame(8, 4, 16)));
}

TEST(UnchangedFrames, ANewSeriesWritesItsFirstShot) {
  const Settings settings = SkippingSeries();
  UnchangedFrames frames;
  EXPECT_FALSE(frames.Skip(settings, Frame(5, 5, 32)));
  frames.Forget();
  EXPECT_FALSE(frames.Skip(settings, Frame(5, 5, 32)));
  EXPECT_TRUE(frames.Skip(settings, Frame(5, 5, 32)));
}

TEST(UnchangedFrames, NothingIsSkippedWithoutTheOptionOrOutsideASeries) {
  for (auto [workMode, option] : {std::pair{2, false}, std::pair{1, true}, std::pair{0, true}, std::pair{3, true}}) {
    Settings settings;
    settings.WorkMode = workMode;
    settings.SeriesSkipUnchanged = option;
    UnchangedFrames frames;
    for (int shot = 0; shot < 3; ++shot) EXPECT_FALSE(frames.Skip(settings, Frame(5, 5, 32))) << workMode;
  }
  UnchangedFrames frames;
  EXPECT_FALSE(frames.Skip(SkippingSeries(), Image()));
  EXPECT_FALSE(frames.Skip(SkippingSeries(), Image()));
}

}  // namespace
}  // namespace tessellum
