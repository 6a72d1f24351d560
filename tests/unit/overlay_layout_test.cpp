/*
 * Checks where the capture overlay's loupe, size label and handles go, what its texts say and how
 * its pixels are dimmed. The placement tests run over pairs of monitors, some with negative
 * coordinates. Expected positions are written out in pixels where one case is traced, or stated as
 * rules, such as staying on the monitor, where many are swept. Rectangles exclude their right and
 * bottom edges.
 */
#include "capture/overlay_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace tessellum {
namespace {

Rect Sized(int left, int top, int width, int height) { return {left, top, left + width, top + height}; }
// Half-open on both axes: a monitor from 0 to 1920 holds x 1919 but not 1920, which belongs to a
// neighbour on its right.
bool Holds(const Rect& rect, Point point) {
  return rect.left <= point.x && point.x < rect.right && rect.top <= point.y && point.y < rect.bottom;
}
bool Within(const Rect& inner, const Rect& outer) { return Intersection(inner, outer) == inner; }

// The primary monitor and a second one on each side of it, as the desktops the program meets.
const Monitor kPrimary{Sized(0, 0, 1920, 1080), Sized(0, 0, 1920, 1040), true};
Monitor Second(int left, int top) { return {Sized(left, top, 1280, 1024), Sized(left, top, 1280, 1024), false}; }
const std::vector<Monitor> kLayouts[] = {
    {kPrimary, Second(1920, 0)},  {kPrimary, Second(-1280, 0)},   {kPrimary, Second(0, -1024)},
    {kPrimary, Second(300, 1080)}, {kPrimary, Second(-1280, 200)},
};

// Points on every edge and corner of `r` and in its middle.
std::vector<Point> EdgePoints(const Rect& r) {
  const int xs[] = {r.left, r.left + 1, (r.left + r.right) / 2, r.right - 2, r.right - 1};
  const int ys[] = {r.top, r.top + 1, (r.top + r.bottom) / 2, r.bottom - 2, r.bottom - 1};
  std::vector<Point> points;
  for (int x : xs) {
    for (int y : ys) points.push_back({x, y});
  }
  return points;
}

TEST(Loupe, StaysOnThePointersMonitorBesideThePointerAtEveryEdge) {
  for (const auto& monitors : kLayouts) {
    for (const Monitor& monitor : monitors) {
      for (int dpi : {96, 144, 192}) {
        const int side = kLoupeCells * LoupeCellSide(dpi);
        // At 96 dpi this is 15 * 8 = 120 wide and 120 + 36 = 156 high, the box used with fixed
        // numbers in the next test.
        const Size box{side, side + AtDpi(36, dpi)};
        for (Point at : EdgePoints(monitor.bounds)) {
          const Rect loupe = PlaceLoupe(at, box, monitor.bounds, dpi);
          SCOPED_TRACE(::testing::Message() << at.x << "," << at.y << " at " << dpi << " dpi");
          EXPECT_EQ(loupe.Width(), box.width);
          EXPECT_EQ(loupe.Height(), box.height);
          EXPECT_TRUE(Within(loupe, monitor.bounds));
          EXPECT_FALSE(Holds(loupe, at));
          // Right of and below the pointer where there is room, else on the other side.
          const bool roomRight = at.x + AtDpi(20, dpi) + box.width <= monitor.bounds.right;
          const bool roomBelow = at.y + AtDpi(20, dpi) + box.height <= monitor.bounds.bottom;
          // Equality binds both ways: with room the loupe must be on the right, and without room
          // it must not be, so a placement that merely fits can still fail.
          EXPECT_EQ(loupe.left > at.x, roomRight);
          EXPECT_EQ(loupe.top > at.y, roomBelow);
        }
      }
    }
  }
}

TEST(Loupe, MagnifiesFifteenPixelsAtEightTimesScaledWithTheDpi) {
  EXPECT_EQ(LoupeCellSide(96), 8);
  EXPECT_EQ(LoupeCellSide(120), 10);
  EXPECT_EQ(LoupeCellSide(144), 12);
  EXPECT_EQ(LoupeCellSide(192), 16);
  // Seven pixels on either side of the pointer's own: from -5 - 7 = -12 to the exclusive edge -5 +
  // 8 = 3.
  EXPECT_EQ(LoupeSource({-5, 10}), (Rect{-12, 3, 3, 18}));
  EXPECT_EQ(PlaceLoupe({100, 100}, {120, 156}, kPrimary.bounds, 96), Sized(120, 120, 120, 156));
  // No room on the right, as 1900 + 20 + 120 passes 1920. The gap is mirrored: the last loupe
  // column is 1880, so the left edge is 1881 - 120 = 1761.
  EXPECT_EQ(PlaceLoupe({1900, 1070}, {120, 156}, kPrimary.bounds, 96), Sized(1761, 895, 120, 156));
}

TEST(SizeLabel, GoesAboveTheSelectionElseBelowElseInsideOnItsMonitor) {
  const Size box{150, 20};
  // Above takes 20 for the height and 5 for outline and gap: 100 - 25 = 75. With the top at 10
  // that gives -15, so the label goes below, at 210 + 5 = 215. The seam case has 250 of its 300
  // columns on the primary, and the label's left edge moves from -50 to 0.
  const struct {
    Rect selection;
    Rect label;
  } cases[] = {
      {Sized(100, 100, 300, 200), Sized(100, 75, 150, 20)},      // above, beyond the outline
      {Sized(100, 10, 300, 200), Sized(100, 215, 150, 20)},      // no room above: below
      {Sized(100, 0, 300, 1080), Sized(100, 4, 150, 20)},        // neither: inside, at its top
      {Sized(1850, 500, 70, 100), Sized(1770, 475, 150, 20)},    // kept inside on the right
      {Sized(-1000, 600, 300, 100), Sized(-1000, 575, 150, 20)}, // on the left monitor
      {Sized(-50, 150, 300, 100), Sized(0, 125, 150, 20)},       // across the seam: on the primary
  };
  const std::vector<Monitor> monitors{kPrimary, Second(-1280, 0)};
  for (const auto& c : cases) {
    EXPECT_EQ(PlaceLabel(c.selection, box, monitors, 96), c.label) << c.selection.left << "," << c.selection.top;
  }
}

TEST(SizeLabel, StaysOnTheSelectionsMonitorNearEveryEdge) {
  for (const auto& monitors : kLayouts) {
    for (const Monitor& monitor : monitors) {
      const Rect m = monitor.bounds;
      const Rect selections[] = {Sized(m.left, m.top, 200, 100), Sized(m.right - 200, m.top, 200, 100),
                                 Sized(m.left, m.bottom - 100, 200, 100), Sized(m.right - 50, m.bottom - 40, 50, 40),
                                 m};
      for (const Rect& selection : selections) {
        const Rect label = PlaceLabel(selection, {160, 40}, monitors, 192);
        EXPECT_TRUE(Within(label, m)) << selection.left << "," << selection.top;
      }
    }
  }
}

TEST(OverlayTexts, SizePositionAndColour) {
  // The two escaped bytes are the multiplication sign in UTF-8.
  EXPECT_EQ(LabelText(Sized(-1280, 20, 640, 480)), "640 \xC3\x97 480   (-1280, 20)");
  EXPECT_EQ(PositionText({-3, 1079}), "-3, 1079");
  EXPECT_EQ(ColourText(0, 128, 255), "0, 128, 255");
  EXPECT_EQ(HexColourText(0, 128, 255), "#0080FF");
  EXPECT_EQ(HexColourText(10, 171, 205), "#0AABCD");
}

TEST(Handles, SitOnTheOutlinesCornersAndMiddlesScaledWithTheDpi) {
  const Rect selection{100, 100, 201, 151};  // outline 99..201 by 99..151
  // The outline runs just outside the selected pixels, so the bottom-right handle centres on 201,
  // not 200. A 7 pixel handle starts 3 before its centre: 99 - 3 = 96.
  const std::array<Rect, 8> handles = HandlesOf(selection, 96);
  EXPECT_EQ(OutlineOf(selection), (Rect{99, 99, 202, 152}));
  EXPECT_EQ(handles[0], Sized(96, 96, 7, 7));    // top-left, centred on (99, 99)
  EXPECT_EQ(handles[1], Sized(147, 96, 7, 7));   // top middle
  EXPECT_EQ(handles[4], Sized(198, 148, 7, 7));   // bottom-right, centred on (201, 151)
  EXPECT_EQ(handles[7], Sized(96, 122, 7, 7));   // left middle
  EXPECT_EQ(HandlesOf(selection, 192)[0].Width(), 14);
}

TEST(Dimming, HalvesEveryChannel) {
  EXPECT_EQ(Dimmed(255), 127);
  EXPECT_EQ(Dimmed(128), 64);
  EXPECT_EQ(Dimmed(1), 0);
  std::uint32_t pixels[] = {0xFFFFFFFFu, 0x00FF0180u, 0x01010101u, 0x12345678u};
  // Source and destination are the same buffer here. A bare shift of 0x00FF0180 would give
  // 0x007F80C0, with low bits spilling into the next channel; they have to be dropped.
  DimPixels(pixels, pixels);
  EXPECT_EQ(pixels[0], 0x7F7F7F7Fu);
  EXPECT_EQ(pixels[1], 0x007F0040u);  // no bit of one channel runs into the next
  EXPECT_EQ(pixels[2], 0u);
  EXPECT_EQ(pixels[3], 0x091A2B3Cu);
  const std::uint32_t from[] = {0x80808080u, 0x02040608u};
  std::uint32_t to[2] = {};
  DimPixels(from, to);
  EXPECT_EQ(to[0], 0x40404040u);
  EXPECT_EQ(to[1], 0x01020304u);
}

}  // namespace
}  // namespace tessellum
