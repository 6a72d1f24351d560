/*
 * Checks the rectangle that must be redrawn between two object lists, and the bounds of a single
 * object on which that rectangle rests. The first test takes its expected values from DrawnBounds,
 * and the last one proves those bounds against really composed pixels.
 */
#include "editor/changed_area.h"

#include <gtest/gtest.h>

#include "editor/composition.h"
#include "editor/document.h"

namespace tessellum {
namespace {

const Rect kPicture{0, 0, 400, 300};

Object BoxAt(double x, double y, int width = 3) {
  Style style;
  style.width = width;
  return {Box{{x, y}, {x + 40, y + 30}}, style};
}

// A move of one object among others redraws its old and new place only.
TEST(ChangedArea, IsTheMovedObjectsOldAndNewPlace) {
  const std::vector<Object> before{BoxAt(10, 10), BoxAt(200, 200), BoxAt(300, 20)};
  std::vector<Object> after = before;
  after[1] = BoxAt(220, 210);
  const std::optional<Rect> area = ChangedArea(before, after, kPicture);
  ASSERT_TRUE(area);
  const Rect old = DrawnBounds(before[1]), now = DrawnBounds(after[1]);
  // The box moves right and down, so the union runs from the old left and top to the new right and
  // bottom, cut at the picture's height.
  EXPECT_EQ(*area, (Rect{old.left, old.top, now.right, std::min(now.bottom, 300)}));
  EXPECT_FALSE(ChangedArea(before, before, kPicture));
}

TEST(ChangedArea, HoldsAddedAndRemovedObjectsCutToThePicture) {
  const std::vector<Object> none;
  const std::vector<Object> one{BoxAt(-20, -20)};
  // The box spans -20 to 20, so its left edge is cut to 0.
  EXPECT_EQ(ChangedArea(none, one, kPicture)->left, 0);
  EXPECT_EQ(ChangedArea(one, none, kPicture), ChangedArea(none, one, kPicture));
  // An added object wholly outside the picture changes nothing visible and gives no area.
  EXPECT_FALSE(ChangedArea(none, {BoxAt(1000, 1000)}, kPicture));
}

// What the rasteriser draws for each kind, at its widest, lies inside the drawn bounds.
TEST(DrawnBounds, HoldEveryPixelTheObjectColours) {
  Image white = Image::Allocate(200, 200, 32);
  for (auto& byte : white.Bits()) byte = 255;
  Style wide;
  wide.width = kMaximumWidth;
  wide.fill = Fill::kSolid;
  const std::vector<Object> kinds{{Arrow{{60, 60}, {140, 120}}, wide}, {Line{{60, 140}, {140, 60}}, wide},
                                  {Box{{70, 70}, {130, 120}}, wide},   {Ellipse{{70, 70}, {130, 120}}, wide},
                                  {PenStroke{{{70, 70}, {90, 130}, {130, 80}}}, wide},
                                  {HighlighterStroke{{{80, 80}, {120, 110}}}, wide}};
  for (const Object& object : kinds) {
    const Image picture = Compose(Document{white.ShareReadOnly(), {0, 0, 200, 200}, {object}});
    const Rect bounds = DrawnBounds(object);
    for (int y = 0; y < 200; ++y) {
      for (int x = 0; x < 200; ++x) {
        // Right and bottom are exclusive. Only pixels outside the bounds are tested: they must
        // still be white.
        if (x >= bounds.left && x < bounds.right && y >= bounds.top && y < bounds.bottom) continue;
        const std::uint8_t* pixel = picture.Row(y) + x * 4;
        ASSERT_TRUE(pixel[0] == 255 && pixel[1] == 255 && pixel[2] == 255) << object.shape.index() << " " << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace tessellum
