#include <gtest/gtest.h>

#include <vector>

#include "pin/pin_layout.h"

namespace tessellum {
namespace {

struct WheelCase {
  int from;
  int notches;
  int expected;
};

TEST(PinZoomTest, TheWheelStepsThroughTheZoomListWithinItsBounds) {
  const WheelCase cases[] = {
      {100, 1, 110}, {100, -1, 90}, {100, 3, 150}, {100, -9, 10},
      // Held at the ends.
      {400, 1, 400}, {300, 5, 400}, {10, -1, 10}, {15, -4, 10},
      // A zoom between steps goes to the next step in the wheel's direction.
      {105, 1, 110}, {105, -1, 100}, {12, -1, 10}, {12, 1, 15},
      // Out of bounds: held first.
      {1000, -1, 300}, {0, 1, 15},
      {100, 0, 100},
  };
  for (const WheelCase& c : cases) {
    EXPECT_EQ(PinZoomAfterWheel(c.from, c.notches), c.expected) << c.from << " by " << c.notches;
  }
}

TEST(PinZoomTest, ZoomedSidesRoundAndNeverVanish) {
  EXPECT_EQ(PinZoomedSide(3840, 100), 3840);
  EXPECT_EQ(PinZoomedSide(3840, 10), 384);
  EXPECT_EQ(PinZoomedSide(201, 50), 101);  // 100.5 rounds up
  EXPECT_EQ(PinZoomedSide(3, 10), 1);      // 0.3 stays one pixel
  EXPECT_EQ(PinZoomedSide(300, 400), 1200);
}

struct AboutCase {
  Rect shown;
  int from;
  int to;
  Point pointer;
  Rect expected;
};

TEST(PinZoomTest, ZoomingAboutThePointerKeepsThePixelUnderIt) {
  // A 200 x 100 picture.
  const AboutCase cases[] = {
      // The pointer at the top-left corner: the corner stays.
      {{50, 60, 250, 160}, 100, 200, {50, 60}, {50, 60, 450, 260}},
      // At the centre: the picture grows about its centre.
      {{0, 0, 200, 100}, 100, 200, {100, 50}, {-100, -50, 300, 150}},
      // Shrinking about the bottom-right corner.
      {{0, 0, 200, 100}, 100, 50, {200, 100}, {100, 50, 200, 100}},
      // From a zoom other than 100 %: at 200 % the pointer is over picture point (25, 10).
      {{10, 20, 410, 220}, 200, 100, {60, 40}, {35, 30, 235, 130}},
      // A pointer off the picture (the wheel reached it from outside) still anchors.
      {{0, 0, 200, 100}, 100, 200, {-10, 0}, {10, 0, 410, 200}},
  };
  for (const AboutCase& c : cases) {
    EXPECT_EQ(PinZoomAbout(c.shown, c.from, c.to, c.pointer, 200, 100), c.expected)
        << c.from << " to " << c.to << " at " << c.pointer.x << "," << c.pointer.y;
  }
}

TEST(PinOpacityTest, TheWheelStepsTenPointsWithinTwentyAndAHundred) {
  const WheelCase cases[] = {{100, -1, 90}, {100, 1, 100}, {30, -1, 20}, {20, -3, 20},
                             {20, 2, 40},   {95, 1, 100},  {100, -20, 20}};
  for (const WheelCase& c : cases) {
    EXPECT_EQ(PinOpacityAfterWheel(c.from, c.notches), c.expected) << c.from << " by " << c.notches;
  }
  EXPECT_EQ(PinAlpha(100), 255);
  EXPECT_EQ(PinAlpha(20), 51);
  EXPECT_EQ(PinAlpha(50), 128);
}

struct PlaceCase {
  const char* what;
  int width;
  int height;
  std::optional<Rect> taken;
  Point pointer;
  Rect expected;
};

TEST(PinPlaceTest, AnAreaStaysWhereItWasTakenAndOtherPicturesAreCentredOnThePointersMonitor) {
  // The primary 1920 x 1080 with a taskbar 40 high; a second 1280 x 1024 on its left, higher up.
  const std::vector<Monitor> monitors = {
      {{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, true},
      {{-1280, -200, 0, 824}, {-1280, -200, 0, 824}, false},
  };
  const PlaceCase cases[] = {
      {"an area at its place", 300, 200, Rect{100, 50, 400, 250}, {5, 5}, {100, 50, 400, 250}},
      {"an area on the left monitor", 300, 200, Rect{-1000, -150, -700, 50}, {5, 5}, {-1000, -150, -700, 50}},
      {"centred on the primary's work area", 400, 200, std::nullopt, {10, 10}, {760, 420, 1160, 620}},
      {"centred on the left monitor", 400, 200, std::nullopt, {-5, 700}, {-840, 212, -440, 412}},
      {"halves rounded down", 401, 201, std::nullopt, {10, 10}, {759, 419, 1160, 620}},
      // A picture larger than its monitor is moved into the desktop, its top-left corner first.
      {"larger than the desktop", 4000, 2000, std::nullopt, {10, 10}, {-1280, -200, 2720, 1800}},
      {"wider than the primary", 2000, 500, std::nullopt, {10, 10}, {-80, 270, 1920, 770}},
      // An edited picture larger than its area keeps the area's corner and is moved in.
      {"grown past the right edge", 500, 100, Rect{1700, 0, 1900, 100}, {5, 5}, {1420, 0, 1920, 100}},
      // The pointer off every monitor: the nearest one.
      {"pointer off the desktop", 400, 200, std::nullopt, {2500, 500}, {760, 420, 1160, 620}},
  };
  for (const PlaceCase& c : cases) {
    EXPECT_EQ(PinPlace(c.width, c.height, c.taken, monitors, c.pointer), c.expected) << c.what;
  }
}

TEST(PinPlaceTest, TheFrameLiesAroundThePicture) {
  EXPECT_EQ(PinWindowRect({100, 50, 400, 250}), (Rect{99, 49, 401, 251}));
}

}  // namespace
}  // namespace tessellum
