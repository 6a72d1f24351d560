/*
 * Checks pixelated and blurred areas by composing documents and comparing pixels with values
 * computed from the untouched shot. Pattern supplies a shot with no flat regions, Mean works out
 * the expected block colour independently, and At reads pixels from either image. The tests cover
 * the block layout, the order of objects, edits through the editor, partial composition and the
 * shape of the blur.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numeric>

#include "editor/composition.h"
#include "editor/editor.h"
#include "editor/redaction.h"

namespace tessellum {
namespace {

using Bgr = std::array<int, 3>;

// Channels come in memory order, blue first, and the fourth byte is left out of every comparison.
Bgr At(const Image& image, int x, int y) {
  const std::uint8_t* p = image.Row(y) + x * 4;
  return {p[0], p[1], p[2]};
}

// A 96 x 72 shot whose every pixel differs from its neighbours in each channel.
Image Pattern() {
  Image image = Image::Allocate(96, 72, 32);
  for (int y = 0; y < 72; ++y) {
    for (int x = 0; x < 96; ++x) {
      std::uint8_t* p = image.Row(y) + x * 4;
      p[0] = static_cast<std::uint8_t>((x * 37 + y * 11) % 256);
      p[1] = static_cast<std::uint8_t>((x * x + y * 53) % 256);
      p[2] = static_cast<std::uint8_t>((x * 5 + y * y * 3) % 256);
      p[3] = 255;
    }
  }
  return image;
}

// The rounded mean of the shot's pixels in [x0, x1) x [y0, y1).
Bgr Mean(const Image& shot, int x0, int x1, int y0, int y1) {
  Bgr mean{};
  const int count = (x1 - x0) * (y1 - y0);
  for (int k = 0; k < 3; ++k) {
    int sum = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) sum += At(shot, x, y)[k];
    }
    // Adding half the count rounds to nearest: a sum of 7 over 2 pixels gives (7 + 1) / 2 = 4, not
    // 3.
    mean[k] = (sum + count / 2) / count;
  }
  return mean;
}

// Right and bottom are exclusive, so the area is right - left pixels wide. The style is left at
// its defaults.
Object Pixelated(int left, int top, int right, int bottom, int block) {
  return {RedactedArea{{double(left), double(top)}, {double(right), double(bottom)}, Redaction::kPixelate, block}, {}};
}

TEST(EditorRedaction, EveryPixelOfAPixelatedAreaIsTheMeanOfItsBlock) {
  struct Case {
    const char* name;
    int width, height, block;
    std::vector<int> columns, rows;  // block edges from the area's corner
  };
  // Blocks are laid from the area's top-left corner. A width of 40 leaves 4 pixels after three
  // blocks of 12, enough for a block of its own; 38 leaves 2, so the last block runs from 24 to
  // 38.
  const Case cases[] = {
      {"blocks divide the area", 36, 24, 12, {0, 12, 24, 36}, {0, 12, 24}},
      {"partial blocks of 4 and 6 are their own", 40, 30, 12, {0, 12, 24, 36, 40}, {0, 12, 24, 30}},
      {"a partial block under 4 joins its neighbour", 38, 25, 12, {0, 12, 24, 38}, {0, 12, 25}},
      {"the smallest block", 10, 9, 4, {0, 4, 10}, {0, 4, 9}},
      {"a block larger than the area", 20, 30, 64, {0, 20}, {0, 30}},
  };
  const Image shot = Pattern();
  for (const Case& c : cases) {
    const int left = 7, top = 5;
    Document document = OpenDocument(shot);
    document.objects.push_back(Pixelated(left, top, left + c.width, top + c.height, c.block));
    const Image picture = Compose(document);
    // Each block lies between an edge and the one before it, so the loops start at 1.
    for (std::size_t j = 1; j < c.rows.size(); ++j) {
      for (std::size_t i = 1; i < c.columns.size(); ++i) {
        const int x0 = left + c.columns[i - 1], x1 = left + c.columns[i];
        const int y0 = top + c.rows[j - 1], y1 = top + c.rows[j];
        const Bgr mean = Mean(shot, x0, x1, y0, y1);
        for (int y = y0; y < y1; ++y) {
          for (int x = x0; x < x1; ++x) ASSERT_EQ(At(picture, x, y), mean) << c.name << " at " << x << "," << y;
        }
      }
    }
    // Around the area the shot is as it was.
    for (int x = left - 1; x <= left + c.width; ++x) {
      // The range runs one pixel past each side, so the corner neighbours are checked too. A block
      // that spilled over the top or bottom would show here.
      EXPECT_EQ(At(picture, x, top - 1), At(shot, x, top - 1)) << c.name;
      EXPECT_EQ(At(picture, x, top + c.height), At(shot, x, top + c.height)) << c.name;
    }
  }
}

TEST(EditorRedaction, AnAreaNarrowerThanTheSmallestBlockIsTheMeanOfThatManyPixels) {
  const Image shot = Pattern();
  Document document = OpenDocument(shot);
  document.objects.push_back(Pixelated(20, 10, 22, 30, 12));  // columns 20 and 21
  const Image picture = Compose(document);
  // The area is 2 pixels wide, so the mean is taken over 4 columns, 19 to 22, centred on it. Rows
  // 10 to 21 are the first block of 12.
  const Bgr mean = Mean(shot, 19, 23, 10, 22);
  for (int y = 10; y < 22; ++y) {
    EXPECT_EQ(At(picture, 20, y), mean);
    EXPECT_EQ(At(picture, 21, y), mean);
  }
  // The neighbouring columns feed the mean but must not be overwritten by it.
  EXPECT_EQ(At(picture, 19, 15), At(shot, 19, 15));
  EXPECT_EQ(At(picture, 22, 15), At(shot, 22, 15));
}

TEST(EditorRedaction, ItReadsTheShotNotTheObjectsBelowOrAbove) {
  const Image shot = Pattern();
  Document alone = OpenDocument(shot);
  alone.objects.push_back(Pixelated(10, 10, 58, 46, 12));
  const Image expected = Compose(alone);

  Document covered = OpenDocument(shot);
  // Style colours are given red first, while Bgr is blue first, so this blue reads back as {255,
  // 0, 0} below.
  const Style solidBlue{{0, 0, 255}, 3, Fill::kSolid};
  covered.objects.push_back({Box{{0, 0}, {95, 71}}, solidBlue});  // below: hidden inside the area
  covered.objects.push_back(Pixelated(10, 10, 58, 46, 12));
  covered.objects.push_back({Box{{40, 30}, {80, 60}}, {{0, 255, 0}, 3, Fill::kSolid}});  // above: drawn over it
  const Image picture = Compose(covered);
  for (int y = 10; y < 46; ++y) {
    for (int x = 10; x < 58; ++x) {
      // The green box starts at (40, 30) and its 3-pixel line reaches about 1.5 pixels further
      // out, so skipping from 38 and 28 clears it.
      if (x >= 38 && y >= 28) continue;  // under the green box and its line
      ASSERT_EQ(At(picture, x, y), At(expected, x, y)) << x << "," << y;
    }
  }
  EXPECT_EQ(At(picture, 50, 40), (Bgr{0, 255, 0}));
  EXPECT_EQ(At(picture, 5, 5), (Bgr{255, 0, 0}));
}

// Draws, moves and resizes an area with the mouse and keys, then expects the same pixels as an
// area created in the final place. Pixelating the already pixelated result again would give other
// means.
TEST(EditorRedaction, AMovedOrResizedAreaIsComputedAgainFromTheShot) {
  const Image shot = Pattern();
  Editor editor(OpenDocument(shot), 3);
  editor.SetTool(Tool::kPixelate);
  editor.SetStrength(Redaction::kPixelate, 8);
  editor.ButtonPressed({10, 10}, {});
  editor.ButtonReleased({42, 34}, {});
  editor.SetTool(Tool::kSelect);
  editor.ButtonPressed({20, 20}, {});  // anywhere inside picks it
  editor.ButtonReleased({20, 20}, {});
  ASSERT_EQ(editor.Selection().size(), 1u);
  // Shift makes the arrow step 10, taking the area from 10..42 to 20..52. That is why the handle
  // is next grabbed at x = 52.
  editor.KeyPressed(EditorKey::kRight, {true, false});  // 10 px
  editor.ButtonPressed({52, 34}, {});                    // the bottom-right handle
  editor.ButtonReleased({60, 50}, {});

  Document fresh = OpenDocument(shot);
  fresh.objects.push_back(Pixelated(20, 10, 60, 50, 8));
  const Image expected = Compose(fresh), picture = Compose(editor.Result());
  for (int y = 0; y < 72; ++y) {
    for (int x = 0; x < 96; ++x) ASSERT_EQ(At(picture, x, y), At(expected, x, y)) << x << "," << y;
  }
}

TEST(EditorRedaction, APartOfThePictureComposedAloneIsThatPartOfTheWhole) {
  // The window composes only what changed: the blocks and the blur are the whole area's still.
  const Image shot = Pattern();
  for (Redaction kind : {Redaction::kPixelate, Redaction::kBlur}) {
    Document document = OpenDocument(shot);
    document.objects.push_back({RedactedArea{{9, 7}, {80, 60}, kind, kind == Redaction::kBlur ? 6 : 12}, {}});
    const Image whole = Compose(document);
    // The crop lies inside the area and cuts through blocks: their columns start at 9, 21 and 33,
    // so the left edge at 30 falls within one. Blocks started at the crop's corner, or means taken
    // from cropped pixels only, would differ from the whole.
    document.crop = {30, 25, 50, 40};
    const Image part = Compose(document);
    for (int y = 0; y < part.Height(); ++y) {
      for (int x = 0; x < part.Width(); ++x) ASSERT_EQ(At(part, x, y), At(whole, x + 30, y + 25)) << x << "," << y;
    }
  }
}

TEST(EditorRedaction, ASingleWhitePixelBlursSymmetricallyAndKeepsItsSum) {
  // An odd side gives a true middle pixel at 40, so the mirror of x is exactly 80 - x.
  Image shot = Image::Allocate(81, 81, 32);
  for (auto& byte : shot.Bits()) byte = 0;
  std::uint8_t* centre = shot.Row(40) + 40 * 4;
  centre[0] = centre[1] = centre[2] = 255;
  for (int radius : {2, 6, 12}) {
    Document document = OpenDocument(shot);
    document.objects.push_back({RedactedArea{{0, 0}, {81, 81}, Redaction::kBlur, radius}, {}});
    const Image picture = Compose(document);
    int sum = 0, touched = 0;
    for (int y = 0; y < 81; ++y) {
      for (int x = 0; x < 81; ++x) {
        const int v = At(picture, x, y)[0];
        sum += v;
        touched += v > 0;
        // Mirroring in x and y and swapping the axes must all leave the value unchanged; together
        // they catch a blur that drifts to one side or treats rows and columns differently.
        ASSERT_EQ(v, At(picture, 80 - x, y)[0]) << radius << " at " << x << "," << y;
        ASSERT_EQ(v, At(picture, x, 80 - y)[0]) << radius << " at " << x << "," << y;
        ASSERT_EQ(v, At(picture, y, x)[0]) << radius << " at " << x << "," << y;
        ASSERT_LE(v, At(picture, 40, 40)[0]);
      }
    }
    EXPECT_LT(At(picture, 40, 40)[0], 255) << radius;
    EXPECT_GT(At(picture, 40 + radius / 2, 40)[0], 0) << radius;  // spread as far as the radius says
    // Each pixel rounds by at most a half, and pixels that round to 0 hide at most a half each.
    const std::array<int, 3> boxes = BlurBoxes(radius);
    // Successive box passes add their reaches, so the white pixel can spread this far each way,
    // over a square of 2 * reach + 1 pixels a side.
    const int reach = std::accumulate(boxes.begin(), boxes.end(), 0);
    const int window = (2 * reach + 1) * (2 * reach + 1);
    // The tolerance is half a level per pixel of that square, plus one for the integer division. A
    // reach of 2 would give 25 pixels and a tolerance of 13.
    EXPECT_NEAR(sum, 255, window / 2 + 1) << radius;
    EXPECT_GT(touched, 8) << radius;
  }
}

TEST(EditorRedaction, BlurBoxesGrowWithTheRadiusAndStayInRange) {
  int previous = 0;
  for (int radius = kSmallestBlurRadius; radius <= kLargestBlurRadius; ++radius) {
    // The reach may not shrink from one radius to the next and stays between half the radius and
    // twice it: for radius 6, from 3 to 12.
    const std::array<int, 3> boxes = BlurBoxes(radius);
    const int reach = boxes[0] + boxes[1] + boxes[2];
    EXPECT_GE(reach, previous) << radius;
    EXPECT_GE(reach, radius / 2) << radius;
    EXPECT_LE(reach, 2 * radius) << radius;
    previous = reach;
  }
}

}  // namespace
}  // namespace tessellum
