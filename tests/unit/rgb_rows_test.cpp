// Rows of every depth as RGB, at every width around the vector steps (several 16- and 4-pixel
// steps and the plain tail), into buffers exactly as long as the row (the sanitizer catches a
// store past the end).
#include <gtest/gtest.h>

#include "output/rgb_rows.h"
#include "test_pictures.h"

namespace tessellum {
namespace {

class RgbRows : public ::testing::TestWithParam<int> {};

TEST_P(RgbRows, GiveEachPixelsColourAtEveryWidth) {
  for (int width = 1; width <= 70; ++width) {
    auto picture = testing::PatternPicture(GetParam(), width, 3);
    std::vector<std::uint8_t> rgb;
    for (int y = 0; y < 3; ++y) {
      std::vector<std::uint8_t> row(static_cast<std::size_t>(width) * 3);
      RgbRow(picture.image, y, row.data());
      rgb.insert(rgb.end(), row.begin(), row.end());
    }
    EXPECT_EQ(rgb, picture.rgb) << "width " << width;
  }
}

// A run of rows in one call, read bottom row first, lands top row first as RgbRow gives it.
TEST_P(RgbRows, GiveARunOfRowsInOrder) {
  constexpr int kWidth = 37, kHeight = 7;
  auto picture = testing::PatternPicture(GetParam(), kWidth, kHeight);
  const std::size_t rowBytes = 3 * kWidth;
  for (auto [first, count] : {std::pair{0, kHeight}, std::pair{2, 4}, std::pair{6, 1}, std::pair{0, 1}}) {
    std::vector<std::uint8_t> rgb(rowBytes * static_cast<std::size_t>(count));
    tessellum::RgbRows(picture.image, first, count, rgb.data());  // not the fixture of that name
    const auto from = picture.rgb.begin() + static_cast<std::ptrdiff_t>(rowBytes * first);
    EXPECT_EQ(rgb, std::vector<std::uint8_t>(from, from + static_cast<std::ptrdiff_t>(rgb.size())))
        << "rows " << first << " to " << first + count - 1;
  }
}

INSTANTIATE_TEST_SUITE_P(Depths, RgbRows, ::testing::Values(1, 4, 8, 16, 24, 32));

}  // namespace
}  // namespace tessellum
