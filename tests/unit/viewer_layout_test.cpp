#include <gtest/gtest.h>

#include "capture/viewer_layout.h"

namespace tessellum {
namespace {

constexpr FrameExtent kFrame{16, 39};
constexpr Rect kScreen{0, 0, 1280, 1024};

struct ShowPictureCase {
  const char* name;
  int width;
  int height;
  Rect workArea;
  Rect expected;
};

class ShowPictureTest : public ::testing::TestWithParam<ShowPictureCase> {};

TEST_P(ShowPictureTest, SizesTheWindowToThePictureAndCentresItInTheWorkArea) {
  const ShowPictureCase& c = GetParam();
  ViewerLayout layout;
  EXPECT_EQ(layout.ShowPicture(c.width, c.height, c.workArea, kFrame), c.expected);
  EXPECT_EQ(layout.NormalBounds(), c.expected);
  EXPECT_FALSE(layout.FullScreen());
}

INSTANTIATE_TEST_SUITE_P(
    Table, ShowPictureTest,
    ::testing::Values(
        // The client is exactly the picture: 216 x 139 with the frame, halves rounded down.
        ShowPictureCase{"SmallShot", 200, 100, kScreen, {532, 443, 748, 582}},
        // A full-screen shot takes the whole work area, from its corner.
        ShowPictureCase{"FullScreenShot", 1280, 1024, kScreen, {0, 0, 1280, 1024}},
        ShowPictureCase{"FullScreenShotTopTaskbar", 1920, 1080, {0, 40, 1920, 1080}, {0, 40, 1920, 1080}},
        ShowPictureCase{"FullScreenShotLeftTaskbar", 1920, 1080, {60, 0, 1920, 1080}, {60, 0, 1920, 1080}},
        // The work area's own corner counts when centring.
        ShowPictureCase{"SmallShotTopTaskbar", 200, 100, {0, 40, 1920, 1080}, {852, 491, 1068, 630}},
        ShowPictureCase{"SmallShotLeftTaskbar", 200, 100, {60, 0, 1920, 1080}, {882, 471, 1098, 610}},
        // Exactly room for picture and frame: the client still is the picture.
        ShowPictureCase{"ExactFit", 1264, 985, kScreen, {0, 0, 1280, 1024}},
        // A picture that fits the work area but not together with the frame: that side is the
        // work area's, so the caption stays on the screen.
        ShowPictureCase{"TallerThanTheRoomWithFrame", 200, 1000, kScreen, {532, 0, 748, 1024}},
        ShowPictureCase{"WiderThanTheRoomWithFrame", 1270, 100, kScreen, {0, 443, 1280, 582}},
        // Larger than the work area in one direction only.
        ShowPictureCase{"WideWindowShot", 1296, 300, kScreen, {0, 343, 1280, 682}}),
    [](const auto& info) { return std::string(info.param.name); });

// Shows a 200 x 100 shot and lets the window system confirm the bounds, as the window does.
ViewerLayout Shown() {
  ViewerLayout layout;
  layout.Resized(layout.ShowPicture(200, 100, kScreen, kFrame));
  return layout;
}

TEST(ViewerLayoutTest, FullScreenAndBackReturnsToTheSameBounds) {
  ViewerLayout layout = Shown();
  const Rect normal = layout.NormalBounds();

  EXPECT_EQ(layout.EnterFullScreen(normal, kScreen), std::optional<Rect>(kScreen));
  EXPECT_TRUE(layout.FullScreen());
  // The sizes the window passes through on its way are not normal bounds.
  layout.Resized({0, 0, 216, 139});
  layout.Resized(kScreen);
  EXPECT_EQ(layout.BoundsToRestore(), std::optional<Rect>(normal));
  layout.Resized({0, 0, 216, 139});  // the border is back before the bounds are
  layout.Resized(normal);
  layout.Restored();
  EXPECT_FALSE(layout.FullScreen());
  EXPECT_EQ(layout.NormalBounds(), normal);
}

TEST(ViewerLayoutTest, BoundsMadeByHandSurviveFullScreen) {
  ViewerLayout layout = Shown();
  const Rect byHand{100, 50, 700, 450};
  layout.Resized(byHand);
  ASSERT_TRUE(layout.EnterFullScreen(byHand, kScreen));
  layout.Resized(kScreen);
  EXPECT_EQ(layout.BoundsToRestore(), std::optional<Rect>(byHand));
  layout.Restored();
  // Back in the bordered state, moving the window by hand is remembered again.
  layout.Resized({10, 10, 610, 410});
  EXPECT_EQ(layout.NormalBounds(), (Rect{10, 10, 610, 410}));
}

TEST(ViewerLayoutTest, EachSwitchWorksOnlyFromTheOtherState) {
  ViewerLayout layout = Shown();
  EXPECT_EQ(layout.BoundsToRestore(), std::nullopt);
  ASSERT_TRUE(layout.EnterFullScreen(layout.NormalBounds(), kScreen));
  // A second Fullscreen would take the screen as the normal bounds.
  EXPECT_EQ(layout.EnterFullScreen(kScreen, kScreen), std::nullopt);
  EXPECT_EQ(layout.BoundsToRestore(), std::optional<Rect>(Rect{532, 443, 748, 582}));
}

TEST(ViewerLayoutTest, ShowingAgainAfterClosingInFullScreenOpensBordered) {
  ViewerLayout layout = Shown();
  ASSERT_TRUE(layout.EnterFullScreen(layout.NormalBounds(), kScreen));
  // Closed in full screen, then the next shot is viewed.
  EXPECT_EQ(layout.ShowPicture(1280, 1024, kScreen, kFrame), kScreen);
  EXPECT_FALSE(layout.FullScreen());
  EXPECT_EQ(layout.NormalBounds(), kScreen);
}

}  // namespace
}  // namespace tessellum
