/*
 * Draws objects over small plain shots and compares single pixels with exact values. Most tests go
 * through ComposeOne, which opens a document on the shot, adds one object and composes it. Whole
 * coordinates name pixel centres, which explains the expected numbers: a 3-pixel line on row 20
 * spans 18.5 to 21.5 and so fills rows 19 to 21 completely.
 */
#include "editor/composition.h"

#include <gtest/gtest.h>

namespace tessellum {
namespace {

constexpr Colour kRed{255, 0, 0};
constexpr Colour kYellow{255, 255, 0};

struct Bgr {
  int blue, green, red;
  bool operator==(const Bgr&) const = default;
};

// Lets a failed comparison print readable values, red first although the fields are stored blue
// first.
std::ostream& operator<<(std::ostream& out, const Bgr& p) {
  return out << "(r" << p.red << " g" << p.green << " b" << p.blue << ")";
}

// A 64 x 48 shot of one grey level, 32 bits a pixel as captured.
Image Plain(std::uint8_t level) {
  Image image = Image::Allocate(64, 48, 32);
  for (auto& byte : image.Bits()) byte = level;
  return image;
}

// Steps 4 bytes a pixel, so it fits 32-bit images only; the fourth byte is ignored.
Bgr At(const Image& image, int x, int y) {
  const std::uint8_t* p = image.Row(y) + x * 4;
  return {p[0], p[1], p[2]};
}

Image ComposeOne(const Image& shot, Object object) {
  Document document = OpenDocument(shot);
  document.objects.push_back(std::move(object));
  return Compose(document);
}

TEST(EditorComposition, ThreePixelLineIsExactlyItsColourInTheMiddleRowAndUntouchedTwoAway) {
  const Image shot = Plain(200);
  const Image picture = ComposeOne(shot, {Line{{10, 20}, {50, 20}}, {kRed, 3, Fill::kNone}});
  // Stays two pixels inside the line's ends, so the shape of the ends does not matter here.
  for (int x = 12; x <= 48; ++x) {
    EXPECT_EQ(At(picture, x, 20), (Bgr{0, 0, 255})) << x;
    EXPECT_EQ(At(picture, x, 19), (Bgr{0, 0, 255})) << x;
    EXPECT_EQ(At(picture, x, 21), (Bgr{0, 0, 255})) << x;
    EXPECT_EQ(At(picture, x, 18), (Bgr{200, 200, 200})) << x;
    EXPECT_EQ(At(picture, x, 22), (Bgr{200, 200, 200})) << x;
  }
  EXPECT_EQ(At(picture, 20, 10), (Bgr{200, 200, 200}));
}

TEST(EditorComposition, EdgesAreAntiAliased) {
  const Image shot = Plain(255);
  // A 2-px line on row 20: its edges cut rows 19 and 21 in half.
  const Image picture = ComposeOne(shot, {Line{{10, 20}, {50, 20}}, {kRed, 2, Fill::kNone}});
  // Row 19 is half covered: red is 255 in both line and shot, while green falls from 255 to about
  // 128. The tolerance leaves room for rounding.
  const Bgr half = At(picture, 30, 19);
  EXPECT_EQ(half.red, 255);
  EXPECT_NEAR(half.green, 128, 2);
  EXPECT_EQ(At(picture, 30, 20), (Bgr{0, 0, 255}));
}

struct FillCase {
  const char* name;
  Shape shape;
  Fill fill;
  Bgr inside;
};

TEST(EditorComposition, FilledShapesCoverTheirInsideAndOutlinesLeaveItAlone) {
  const FillCase cases[] = {
      {"solid box", Box{{10, 10}, {40, 30}}, Fill::kSolid, {0, 0, 255}},
      {"solid ellipse", Ellipse{{10, 10}, {40, 30}}, Fill::kSolid, {0, 0, 255}},
      {"half box over black", Box{{10, 10}, {40, 30}}, Fill::kHalf, {0, 0, 128}},
      {"box outline", Box{{10, 10}, {40, 30}}, Fill::kNone, {0, 0, 0}},
      {"ellipse outline", Ellipse{{10, 10}, {40, 30}}, Fill::kNone, {0, 0, 0}},
  };
  const Image shot = Plain(0);
  for (const FillCase& c : cases) {
    const Image picture = ComposeOne(shot, {c.shape, {kRed, 3, c.fill}});
    // The sample is the centre of the 10 to 40 by 10 to 30 shapes. Half of red 255 over black
    // gives 128.
    EXPECT_EQ(At(picture, 25, 20), c.inside) << c.name;
    EXPECT_EQ(At(picture, 5, 5), (Bgr{0, 0, 0})) << c.name;
  }
}

TEST(EditorComposition, BoxOutlineHasSharpCornersOfItsWidth) {
  const Image picture = ComposeOne(Plain(0), {Box{{10, 10}, {40, 30}}, {kRed, 3, Fill::kNone}});
  // A 3-pixel outline reaches one pixel to each side of its edge: 9 to 11 around 10, and 41 and 31
  // at the far corner. Full colour at (9, 9) shows that the corner is not rounded, and 8 and 12
  // lie just beyond the stroke.
  for (Point p : {Point{9, 9}, Point{11, 11}, Point{41, 31}, Point{25, 10}, Point{40, 20}}) {
    EXPECT_EQ(At(picture, p.x, p.y), (Bgr{0, 0, 255})) << p.x << "," << p.y;
  }
  EXPECT_EQ(At(picture, 12, 12), (Bgr{0, 0, 0}));
  EXPECT_EQ(At(picture, 8, 8), (Bgr{0, 0, 0}));
}

TEST(EditorComposition, HighlighterIsItsColourOverWhiteAndLeavesBlackDark) {
  const Object mark{HighlighterStroke{{{10, 20}, {50, 20}}}, {kYellow, 3, Fill::kNone}};
  // The marker multiplies with what lies below: yellow keeps red and green and removes blue, so
  // grey 100 becomes 100, 100, 0 and black stays black.
  EXPECT_EQ(At(ComposeOne(Plain(255), mark), 30, 20), (Bgr{0, 255, 255}));
  EXPECT_EQ(At(ComposeOne(Plain(0), mark), 30, 20), (Bgr{0, 0, 0}));
  EXPECT_EQ(At(ComposeOne(Plain(100), mark), 30, 20), (Bgr{0, 100, 100}));
}

TEST(EditorComposition, HighlighterDoesNotDarkenWhereOneStrokeCrossesItself) {
  // There and back over the same row, and across it.
  const Object mark{HighlighterStroke{{{10, 20}, {50, 20}, {12, 21}, {30, 5}, {30, 40}}}, {{128, 128, 128}, 3, Fill::kNone}};
  const Image picture = ComposeOne(Plain(255), mark);
  // One pass of grey 128 over white gives 128; applying it twice would give about 64.
  EXPECT_EQ(At(picture, 30, 20), (Bgr{128, 128, 128}));
  EXPECT_EQ(At(picture, 40, 20), (Bgr{128, 128, 128}));
}

TEST(EditorComposition, PenBendsAreRoundOnTheirOuterSide) {
  // The same bend is drawn in both directions, because the outer side is on the left of travel in
  // one and on the right in the other.
  for (const Shape& stroke : {Shape{PenStroke{{{10, 10}, {40, 10}, {40, 40}}}}, Shape{PenStroke{{{40, 40}, {40, 10}, {10, 10}}}}}) {
    const Image picture = ComposeOne(Plain(0), {stroke, {kRed, 6, Fill::kNone}});
    // The stroke reaches 3 pixels from the corner at (40, 10). The samples at (41, 9), (42, 8) and
    // (43, 7) lie about 1.4, 2.8 and 4.2 away: inside, at the rim and outside.
    EXPECT_EQ(At(picture, 41, 9), (Bgr{0, 0, 255}));  // between the two legs' ends
    EXPECT_GT(At(picture, 42, 8).red, 0);
    EXPECT_EQ(At(picture, 43, 7), (Bgr{0, 0, 0}));  // past the round, where a mitre would be
    EXPECT_EQ(At(picture, 36, 14), (Bgr{0, 0, 0}));  // inside the bend
  }
}

TEST(EditorComposition, ArrowHeadGrowsWithTheWidth) {
  // Beside the shaft near the tip: inside a wide arrow's head, outside a thin one's.
  const Image thin = ComposeOne(Plain(0), {Arrow{{5, 24}, {60, 24}}, {kRed, 1, Fill::kNone}});
  const Image wide = ComposeOne(Plain(0), {Arrow{{5, 24}, {60, 24}}, {kRed, 6, Fill::kNone}});
  // The sample lies 6 rows below the shaft, and even the wide shaft reaches only 3, so colour
  // there can come only from the head.
  EXPECT_EQ(At(thin, 40, 30), (Bgr{0, 0, 0}));
  EXPECT_EQ(At(wide, 40, 30), (Bgr{0, 0, 255}));
  EXPECT_EQ(At(wide, 56, 24), (Bgr{0, 0, 255}));  // near the tip
  EXPECT_EQ(At(wide, 63, 24), (Bgr{0, 0, 0}));
}

TEST(EditorComposition, ComposesTheCropOfAPaletteShotWithoutTouchingIt) {
  Image shot = Image::Allocate(8, 4, 8);
  // Palette entries are given red, green, blue, so entry 1 reads back below as blue 30, green 20,
  // red 10.
  shot.SetPalette({{0, 0, 0}, {10, 20, 30}});
  for (auto& byte : shot.Bits()) byte = 1;
  Document document = OpenDocument(shot);
  // Right and bottom are exclusive, which gives a 4 x 2 picture. The box keeps the shot's
  // coordinates and covers the whole crop.
  document.crop = {2, 1, 6, 3};
  document.objects.push_back({Box{{0, 0}, {8, 8}}, {kRed, 1, Fill::kSolid}});
  const Image picture = Compose(document);
  ASSERT_EQ(picture.Width(), 4);
  ASSERT_EQ(picture.Height(), 2);
  EXPECT_EQ(picture.BitsPerPixel(), 32);
  EXPECT_EQ(At(picture, 0, 0), (Bgr{0, 0, 255}));
  EXPECT_EQ(shot.Row(1)[2], 1);  // the shot's own pixels stay
  // Without the box, the same document must show the shot's palette colour turned into 32 bits.
  document.objects.clear();
  EXPECT_EQ(At(Compose(document), 0, 0), (Bgr{30, 20, 10}));
}

}  // namespace
}  // namespace tessellum
