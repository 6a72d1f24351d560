#include <gtest/gtest.h>

#include "capture/picture_fit.h"

namespace tessellum {
namespace {

struct FitCase {
  int width;
  int height;
  int boxWidth;
  int boxHeight;
  Rect expected;
};

void PrintTo(const FitCase& c, std::ostream* os) {
  *os << c.width << "x" << c.height << " in " << c.boxWidth << "x" << c.boxHeight;
}

class FitPictureTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitPictureTest, ShowsSmallPicturesAsTheyAreAndScalesLargeOnesDown) {
  const FitCase& c = GetParam();
  EXPECT_EQ(FitPicture(c.width, c.height, c.boxWidth, c.boxHeight), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    PreviewBox, FitPictureTest,
    ::testing::Values(
        // Narrower and lower: own size, centred (halves rounded down).
        FitCase{200, 100, kPreviewWidth, kPreviewHeight, {86, 78, 286, 178}},
        FitCase{371, 255, kPreviewWidth, kPreviewHeight, {0, 0, 371, 255}},
        FitCase{1, 1, kPreviewWidth, kPreviewHeight, {185, 127, 186, 128}},
        // As wide or as high as the box: scaled to fit, which keeps an exact fit as it is.
        FitCase{372, 256, kPreviewWidth, kPreviewHeight, {0, 0, 372, 256}},
        FitCase{372, 100, kPreviewWidth, kPreviewHeight, {0, 78, 372, 178}},
        FitCase{100, 256, kPreviewWidth, kPreviewHeight, {136, 0, 236, 256}},
        // Larger: the side that overflows more sets the scale; the other side is rounded down.
        FitCase{373, 100, kPreviewWidth, kPreviewHeight, {0, 78, 372, 177}},
        FitCase{1280, 1024, kPreviewWidth, kPreviewHeight, {26, 0, 346, 256}},
        FitCase{1920, 1080, kPreviewWidth, kPreviewHeight, {0, 23, 372, 232}},
        FitCase{100, 1000, kPreviewWidth, kPreviewHeight, {173, 0, 198, 256}},
        // The aspect of the box itself: both sides reach the box.
        FitCase{744, 512, kPreviewWidth, kPreviewHeight, {0, 0, 372, 256}},
        // A sliver keeps one pixel.
        FitCase{10000, 1, kPreviewWidth, kPreviewHeight, {0, 127, 372, 128}},
        // No picture: nothing to draw, at the centre.
        FitCase{0, 0, kPreviewWidth, kPreviewHeight, {186, 128, 186, 128}}));

INSTANTIATE_TEST_SUITE_P(
    ViewerClient, FitPictureTest,
    ::testing::Values(
        // A full-screen shot in the client of a window the size of the work area.
        FitCase{1280, 1024, 1264, 985, {16, 0, 1247, 985}},
        FitCase{200, 100, 200, 100, {0, 0, 200, 100}},
        // A window made larger by hand keeps the picture at its own size in the middle.
        FitCase{200, 100, 500, 300, {150, 100, 350, 200}},
        // A minimised window has no client; nothing breaks.
        FitCase{200, 100, 0, 0, {0, 0, 0, 1}}));

}  // namespace
}  // namespace tessellum
