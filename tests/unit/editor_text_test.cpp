// The text tool in the editor: placing, typing sessions as single steps, editing again, resizing,
// and the composed glyphs and background.
#include <gtest/gtest.h>

#include <array>

#include "editor/composition.h"
#include "editor/editor.h"
#include "fakes/fake_text_glyphs.h"

namespace tessellum {
namespace {

constexpr Modifiers kNone{};
constexpr Modifiers kShift{true, false};

class EditorText : public testing::Test {
 protected:
  EditorText() : shot(Image::Allocate(300, 200, 32)), editor(OpenDocument(shot), 4) {
    for (int y = 0; y < shot.Height(); ++y) {
      for (int x = 0; x < shot.Width(); ++x) {
        std::uint8_t* p = shot.Row(y) + x * 4;
        p[0] = p[1] = p[2] = 200;
        p[3] = 255;
      }
    }
    editor.SetTextMeasure(&glyphs);
    editor.SetTextFont({L"Any", 20, false, false});
    editor.SetTool(Tool::kText);
  }

  void Press(PointF from, PointF to) {
    editor.ButtonPressed(from, kNone);
    editor.PointerMoved(to, kNone);
    editor.ButtonReleased(to, kNone);
  }

  const Text& TextAt(std::size_t i) const { return std::get<Text>(editor.Objects().at(i).shape); }

  FakeTextGlyphs glyphs;
  Image shot;
  Editor editor;
};

TEST_F(EditorText, ATypingSessionIsOneStepAndAnEmptyBoxIsDropped) {
  Press({50, 40}, {50, 40});
  ASSERT_TRUE(editor.Typing());
  editor.Type(L"Hi");
  editor.TextKeyPressed(TextKey::kBackspace, kNone);
  editor.Type(L"ello");
  editor.Type(L"\r");
  editor.Type(L"мир");
  EXPECT_FALSE(editor.HasChanges());  // nothing is recorded while typing
  editor.EndTyping();
  ASSERT_EQ(editor.Objects().size(), 1u);
  EXPECT_EQ(TextAt(0).text, L"Hello\nмир");
  EXPECT_EQ(GeometryBounds(TextAt(0)), (BoundsF{50, 40, 100, 88}));

  // A box left empty leaves no object and no step.
  Press({150, 150}, {150, 150});
  EXPECT_TRUE(editor.Typing());
  editor.EndTyping();
  EXPECT_EQ(editor.Objects().size(), 1u);

  editor.Undo();
  EXPECT_TRUE(editor.Objects().empty());
  EXPECT_FALSE(editor.CanUndo());
  editor.Redo();
  ASSERT_EQ(editor.Objects().size(), 1u);
  EXPECT_EQ(TextAt(0).text, L"Hello\nмир");
}

TEST_F(EditorText, TypingOwnsTheKeysAndAClickOutsideEndsIt) {
  Press({50, 40}, {50, 40});
  editor.Type(L"abc");
  EXPECT_FALSE(editor.KeyPressed(EditorKey::kDelete, kNone));
  EXPECT_FALSE(editor.KeyPressed(EditorKey::kLeft, kNone));
  editor.TextKeyPressed(TextKey::kHome, kShift);
  EXPECT_EQ(editor.TypedSelection(), L"abc");
  editor.TextKeyPressed(TextKey::kRight, kNone);
  editor.TextKeyPressed(TextKey::kLeft, kNone);
  editor.Type(L"X");
  EXPECT_EQ(TextAt(0).text, L"abXc");
  // A click inside the box moves the caret; one outside ends typing and places nothing.
  Press({51, 50}, {51, 50});
  editor.Type(L"<");
  EXPECT_EQ(TextAt(0).text, L"<abXc");
  Press({250, 150}, {250, 150});
  EXPECT_FALSE(editor.Typing());
  EXPECT_EQ(editor.Objects().size(), 1u);
  EXPECT_TRUE(editor.CanUndo());
}

TEST_F(EditorText, ADoubleClickEditsAgainAndTheHandlesWrapTheText) {
  Press({20, 20}, {20, 20});
  editor.Type(L"one two three");
  editor.EndTyping();
  editor.SetTool(Tool::kSelect);

  ASSERT_TRUE(editor.EditTextAt({30, 30}));
  editor.TextKeyPressed(TextKey::kSelectAll, kNone);
  editor.Type(L"one two three four");
  editor.EndTyping();
  EXPECT_EQ(TextAt(0).text, L"one two three four");
  ASSERT_EQ(editor.Selection(), std::vector<std::size_t>{0});
  editor.Undo();
  EXPECT_EQ(TextAt(0).text, L"one two three");  // the edit was one step
  editor.Redo();

  // The right handle narrows the box to 80 pixels: "one two " | "three " | "four".
  const BoundsF before = GeometryBounds(TextAt(0));
  editor.ButtonPressed({30, 30}, kNone);  // selects it
  editor.ButtonReleased({30, 30}, kNone);
  editor.ButtonPressed({before.right, (before.top + before.bottom) / 2}, kNone);
  editor.ButtonReleased({20 + 80, (before.top + before.bottom) / 2}, kNone);
  EXPECT_EQ(TextAt(0).width, 80);
  EXPECT_EQ(GeometryBounds(TextAt(0)), (BoundsF{20, 20, 100, 20 + 3 * 24}));
}

TEST_F(EditorText, ADraggedBoxWrapsAtItsWidth) {
  Press({10, 10}, {70, 40});
  editor.Type(L"hello world");
  editor.EndTyping();
  EXPECT_EQ(TextAt(0).width, 60);
  EXPECT_EQ(GeometryBounds(TextAt(0)), (BoundsF{10, 10, 70, 58}));
}

TEST_F(EditorText, TheGlyphsAreDrawnInTheColourInsideTheBoxOnly) {
  editor.SetColour({0, 0, 255});
  Press({40, 30}, {40, 30});
  editor.Type(L"ab");
  editor.EndTyping();
  const Image picture = Compose(editor.Result(), &glyphs);
  int inked = 0, changedOutside = 0;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const std::uint8_t* p = picture.Row(y) + x * 4;
      const bool changed = p[0] != 200 || p[1] != 200 || p[2] != 200;
      const bool inside = x >= 40 && x < 60 && y >= 30 && y < 54;
      if (changed && !inside) ++changedOutside;
      if (inside && p[0] == 255 && p[1] == 0 && p[2] == 0) ++inked;
    }
  }
  EXPECT_EQ(changedOutside, 0);
  EXPECT_EQ(inked, 2 * 9 * 22);  // each fake glyph is 9 x 22 pixels
  // Without glyphs (no system to render them), the text leaves the picture as it was.
  const Image bare = Compose(editor.Result());
  EXPECT_EQ(bare.Row(40)[45 * 4], 200);
}

TEST_F(EditorText, ABackgroundFillsTheBoxAndMarginAndTheGlyphsTakeTheContrastingColour) {
  editor.SetColour({0, 0, 0});
  editor.SetTextBackground(Fill::kSolid);
  Press({40, 30}, {40, 30});
  editor.Type(L"a");
  editor.EndTyping();
  const Image picture = Compose(editor.Result(), &glyphs);
  const auto at = [&](int x, int y) {
    const std::uint8_t* p = picture.Row(y) + x * 4;
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  // The margin at size 20 is 5: the background spans 35..54 by 25..58.
  EXPECT_EQ(at(35, 25), (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(at(54, 58), (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(at(34, 25), (std::array<int, 3>{200, 200, 200}));
  EXPECT_EQ(at(55, 58), (std::array<int, 3>{200, 200, 200}));
  EXPECT_EQ(at(45, 40), (std::array<int, 3>{255, 255, 255}));  // the glyph, white on black

  editor.SetTool(Tool::kSelect);
  ASSERT_TRUE(editor.EditTextAt({45, 40}));
  editor.SetTextBackground(Fill::kHalf);
  editor.EndTyping();
  const Image half = Compose(editor.Result(), &glyphs);
  EXPECT_EQ(half.Row(25)[35 * 4], 100);  // half of the grey under the black
}

}  // namespace
}  // namespace tessellum
