/*
 * Checks numbered steps from the mouse click to the drawn digit. A step's number isn't kept in its
 * shape: StepNumbers derives it from the order of the object list, so deleting, undoing and
 * redoing renumber by changing the list alone. The drawing tests compose the document and look at
 * pixels of the disc, the tail and the digits.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "editor/composition.h"
#include "editor/editor.h"
#include "editor/step.h"

namespace tessellum {
namespace {

constexpr Modifiers kNone{};

// Press and release at one point with no move between, so the step tool places a step without a
// tail and the select tool picks what is there.
void Click(Editor& editor, PointF at) {
  editor.ButtonPressed(at, kNone);
  editor.ButtonReleased(at, kNone);
}

// The numbers the steps of the list show, in the list's order, with each step's centre's x.
std::vector<std::pair<int, double>> Numbered(const std::vector<Object>& objects) {
  std::vector<std::pair<int, double>> out;
  const std::vector<int> numbers = StepNumbers(objects);
  // StepNumbers returns one entry per object, so the same index serves both lists; entries of
  // other kinds are dropped here.
  for (std::size_t i = 0; i < objects.size(); ++i) {
    if (const auto* step = std::get_if<Step>(&objects[i].shape)) out.push_back({numbers[i], step->centre.x});
  }
  return out;
}

using Numbers = std::vector<std::pair<int, double>>;

TEST(EditorStep, NumbersFollowTheOrderAndCloseUpOnDeleteAndUndoRedoGiveThemBack) {
  const Image shot = Image::Allocate(400, 200, 32);
  Editor editor(OpenDocument(shot), 3);
  editor.SetTool(Tool::kStep);
  Click(editor, {50, 100});
  editor.SetTool(Tool::kRectangle);  // other kinds between take no number
  editor.ButtonPressed({10, 10}, kNone);
  editor.ButtonReleased({30, 30}, kNone);
  editor.SetTool(Tool::kStep);
  Click(editor, {150, 100});
  Click(editor, {250, 100});
  EXPECT_EQ(Numbered(editor.Objects()), (Numbers{{1, 50}, {2, 150}, {3, 250}}));

  editor.SetTool(Tool::kSelect);
  Click(editor, {150, 100});
  ASSERT_EQ(editor.Selection().size(), 1u);
  editor.KeyPressed(EditorKey::kDelete, kNone);
  EXPECT_EQ(Numbered(editor.Objects()), (Numbers{{1, 50}, {2, 250}}));

  editor.Undo();
  EXPECT_EQ(Numbered(editor.Objects()), (Numbers{{1, 50}, {2, 150}, {3, 250}}));
  editor.Redo();
  EXPECT_EQ(Numbered(editor.Objects()), (Numbers{{1, 50}, {2, 250}}));
  // What the picture shows is the same list: the composed numbers follow.
  EXPECT_EQ(StepNumbers(editor.Result().objects), (std::vector<int>{1, 0, 2}));
}

TEST(EditorStep, ADragGivesATailToWhereItEnds) {
  const Image shot = Image::Allocate(400, 200, 32);
  Editor editor(OpenDocument(shot), 3);
  editor.SetTool(Tool::kStep);
  editor.ButtonPressed({50, 100}, kNone);
  editor.PointerMoved({100, 100}, kNone);
  editor.ButtonReleased({150, 100}, kNone);
  ASSERT_EQ(editor.Objects().size(), 1u);
  // The tail ends at the release point, not at the last move to (100, 100).
  EXPECT_EQ(std::get<Step>(editor.Objects()[0].shape), (Step{{50, 100}, {150, 100}}));

  // Drawn: the disc in the colour, the tail along the drag, nothing past its point.
  const Image picture = Compose(editor.Result());
  const auto red = [&](int x, int y) {
    const std::uint8_t* p = picture.Row(y) + x * 4;
    return p[2] == 255 && p[1] == 0 && p[0] == 0;
  };
  // The radius is cut to a whole number and the probes stay 2 pixels inside it, away from the
  // blended rim.
  const int r = static_cast<int>(StepRadius(3));
  EXPECT_TRUE(red(50 - r + 2, 100));
  EXPECT_TRUE(red(50, 100 - r + 2));
  EXPECT_TRUE(red(130, 100));
  // This point is 5 pixels beyond the tail's tip. The next one is beside the tail, a full radius
  // above its axis.
  EXPECT_FALSE(red(155, 100));
  EXPECT_FALSE(red(130, 100 - r));
}

TEST(EditorStep, TheNumberIsDrawnInWhiteOrBlackWhicheverReadsBetter) {
  struct Case {
    Colour colour;
    Colour number;
  };
  // A plain average of the channels wouldn't pass: full red averages 85 and takes black, while
  // grey 90 takes white. Among greys the switch lies between 90 and 128.
  const Case cases[] = {
      {{0, 0, 0}, {255, 255, 255}},     {{255, 255, 255}, {0, 0, 0}},   {{0, 64, 255}, {255, 255, 255}},
      {{160, 0, 220}, {255, 255, 255}}, {{255, 221, 0}, {0, 0, 0}},     {{0, 170, 0}, {0, 0, 0}},
      {{128, 128, 128}, {0, 0, 0}},     {{90, 90, 90}, {255, 255, 255}}, {{255, 0, 0}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StepNumberColour(c.colour), c.number) << int(c.colour.red) << "," << int(c.colour.green) << ","
                                                    << int(c.colour.blue);
  }
}

TEST(EditorStep, TheDigitsAreDrawnInsideTheDiscInTheNumberColour) {
  Image shot = Image::Allocate(120, 120, 32);
  // On a mid-grey shot with a black disc, fully white pixels can come only from the digits.
  for (auto& byte : shot.Bits()) byte = 128;
  for (int number : {1, 8, 10}) {
    Document document = OpenDocument(shot);
    // Fillers off the picture use up the lower numbers, so the step in view shows the wanted one;
    // for 10 there are nine of them.
    for (int i = 1; i < number; ++i) document.objects.push_back({Step{{-100, -100}, {-100, -100}}, {}});
    // The tail point equals the centre, so only the disc is drawn. Its black colour makes the
    // number white, and the width of 10 sets the radius checked below.
    document.objects.push_back({Step{{60, 60}, {60, 60}}, {{0, 0, 0}, 10, Fill::kNone}});
    const Image picture = Compose(document);
    int white = 0;
    for (int y = 0; y < 120; ++y) {
      for (int x = 0; x < 120; ++x) {
        const std::uint8_t* p = picture.Row(y) + x * 4;
        if (p[0] == 255 && p[1] == 255 && p[2] == 255) {
          ++white;
          EXPECT_LT(std::hypot(x - 60, y - 60), StepRadius(10)) << number;
        }
      }
    }
    EXPECT_GT(white, 40) << number;  // a digit's strokes, not a speck
  }
}

}  // namespace
}  // namespace tessellum
