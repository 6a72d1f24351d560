// The quality slider's table at its ends and turning points.
#include <gtest/gtest.h>

#include "output/quality.h"

namespace tessellum {
namespace {

struct SliderCase {
  int position;
  int jpegQuality;
  int pngLevel;
  std::string quality, compression;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SliderCase.
void PrintTo(const SliderCase& c, std::ostream* os) { *os << "position " << c.position; }

class Slider : public ::testing::TestWithParam<SliderCase> {};

TEST_P(Slider, SetsBothEncodersAndBothLabels) {
  const SliderCase& c = GetParam();
  EXPECT_EQ(JpegQualityFor(c.position), c.jpegQuality);
  EXPECT_EQ(PngLevelFor(c.position), c.pngLevel);
  EXPECT_EQ(QualityLabel(c.position), c.quality);
  EXPECT_EQ(CompressionLabel(c.position), c.compression);
}

// The JPEG quality equals the position, except that 0 is held at 1. The PNG level drops by one
// after every tenth position: 10 still gives 9 and 11 gives 8, 90 gives 1 and 91 gives 0. The
// compression label is 100 minus the position and does not follow the level: 85 shows 15 % at
// level 1.
INSTANTIATE_TEST_SUITE_P(Quality, Slider,
                         ::testing::Values(SliderCase{0, 1, 9, "0 %", "100 %"},
                                           SliderCase{1, 1, 9, "1 %", "99 %"},
                                           SliderCase{10, 10, 9, "10 %", "90 %"},
                                           SliderCase{11, 11, 8, "11 %", "89 %"},
                                           SliderCase{20, 20, 8, "20 %", "80 %"},
                                           SliderCase{21, 21, 7, "21 %", "79 %"},
                                           SliderCase{85, 85, 1, "85 %", "15 %"},
                                           SliderCase{90, 90, 1, "90 %", "10 %"},
                                           SliderCase{91, 91, 0, "91 %", "9 %"},
                                           SliderCase{100, 100, 0, "100 %", "0 %"}));

}  // namespace
}  // namespace tessellum
