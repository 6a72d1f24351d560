/*
 * Drives an Editor through the same pointer, key and setter calls a user's actions would cause,
 * then compares its objects, selection, handles and styles with exact values. The fixture gives
 * each test a fresh document, so object indexes count from zero in drawing order, and a later
 * object lies above an earlier one. Within a test the steps build on each other: coordinates and
 * indexes expected late include every earlier move and reordering, so changing one step shifts the
 * numbers after it.
 */
#include "editor/editor.h"

#include <gtest/gtest.h>

namespace tessellum {
namespace {

constexpr Modifiers kNone{};
constexpr Modifiers kShift{true, false};
constexpr Modifiers kControl{false, true};

class EditorTools : public ::testing::Test {
 protected:
  EditorTools() : shot_(Image::Allocate(400, 300, 32)), editor_(OpenDocument(shot_), 4) {}

  // The stop halfway gives freehand tools a point between the ends: a pen from (100, 100) to (120,
  // 100) records (110, 100) too. The release repeats the last position, and the stroke cases
  // expect no extra point from it.
  void Drag(PointF from, PointF to, Modifiers modifiers = kNone) {
    editor_.PointerMoved(from, modifiers);
    editor_.ButtonPressed(from, modifiers);
    editor_.PointerMoved({(from.x + to.x) / 2, (from.y + to.y) / 2}, modifiers);
    editor_.PointerMoved(to, modifiers);
    editor_.ButtonReleased(to, modifiers);
  }
  // Still sends the moves, all at one point, so the editor has to tell a click from a drag by
  // distance, not by the absence of moves.
  void Click(PointF at, Modifiers modifiers = kNone) { Drag(at, at, modifiers); }
  // Going back to kSelect matters: with the drawing tool left active, the next Click or Drag would
  // draw instead of selecting or moving.
  void Draw(Tool tool, PointF from, PointF to, Modifiers modifiers = kNone) {
    editor_.SetTool(tool);
    Drag(from, to, modifiers);
    editor_.SetTool(Tool::kSelect);
  }

  // Declared before editor_ because members are initialised in this order and the editor's
  // document is opened from this image.
  Image shot_;
  Editor editor_;
};

struct DrawCase {
  Tool tool;
  PointF to;
  Modifiers modifiers;
  Shape drawn;  // from (100, 100)
};

TEST_F(EditorTools, EachToolDrawsItsKindAndShiftKeeps45DegreesOrSquare) {
  // Shift projects a line's end onto the nearest 45 degree direction: the offset (40, 50) becomes
  // ((40 + 50) / 2) = 45 both ways, hence (145, 145). Boxes and ellipses use the longer side for
  // both and keep the direction: (-20, -70) becomes (-70, -70), ending at (30, 30).
  const DrawCase cases[] = {
      {Tool::kLine, {150, 120}, kNone, Line{{100, 100}, {150, 120}}},
      {Tool::kLine, {150, 110}, kShift, Line{{100, 100}, {150, 100}}},
      {Tool::kLine, {140, 150}, kShift, Line{{100, 100}, {145, 145}}},
      {Tool::kArrow, {60, 30}, kShift, Arrow{{100, 100}, {45, 45}}},
      {Tool::kArrow, {104, 40}, kShift, Arrow{{100, 100}, {100, 40}}},
      {Tool::kRectangle, {150, 120}, kNone, Box{{100, 100}, {150, 120}}},
      {Tool::kRectangle, {150, 120}, kShift, Box{{100, 100}, {150, 150}}},
      {Tool::kEllipse, {80, 30}, kShift, Ellipse{{100, 100}, {30, 30}}},
      {Tool::kPen, {120, 100}, kNone, PenStroke{{{100, 100}, {110, 100}, {120, 100}}}},
      {Tool::kHighlighter, {120, 100}, kShift, HighlighterStroke{{{100, 100}, {110, 100}, {120, 100}}}},
  };
  for (const DrawCase& c : cases) {
    const std::size_t before = editor_.Objects().size();
    // Every case starts at the same point, on top of the earlier shapes, so a press with a drawing
    // tool must begin a new object rather than pick up an old one.
    Draw(c.tool, {100, 100}, c.to, c.modifiers);
    ASSERT_EQ(editor_.Objects().size(), before + 1) << static_cast<int>(c.tool);
    EXPECT_EQ(editor_.Objects().back().shape, c.drawn) << static_cast<int>(c.tool);
    EXPECT_EQ(editor_.Objects().back().style, (Style{{255, 0, 0}, 3, Fill::kNone}));
  }
}

TEST_F(EditorTools, PreviewWhileDrawingAndAClickDrawsNoBox) {
  editor_.SetTool(Tool::kRectangle);
  editor_.ButtonPressed({10, 10}, kNone);
  editor_.PointerMoved({40, 30}, kNone);
  ASSERT_TRUE(editor_.Preview());
  EXPECT_EQ(editor_.Preview()->shape, (Shape{Box{{10, 10}, {40, 30}}}));
  EXPECT_TRUE(editor_.Objects().empty());
  editor_.ButtonReleased({40, 30}, kNone);
  EXPECT_FALSE(editor_.Preview());
  // The rectangle tool is still active, so this is a box without size; the count stays at the one
  // drawn above.
  Click({200, 200});
  EXPECT_EQ(editor_.Objects().size(), 1u);
}

TEST_F(EditorTools, ClickSelectsTopmostCtrlClickAddsAndBandSelectsWhatItHolds) {
  Draw(Tool::kLine, {10, 50}, {100, 50});
  Draw(Tool::kRectangle, {40, 40}, {60, 60});
  Draw(Tool::kEllipse, {200, 200}, {250, 240});
  Click({40, 50});  // where the box's edge lies over the line
  EXPECT_EQ(editor_.Selection(), (std::vector<std::size_t>{1}));
  EXPECT_EQ(editor_.Handles().size(), 8u);
  Click({90, 50}, kControl);
  EXPECT_EQ(editor_.Selection(), (std::vector<std::size_t>{0, 1}));
  // Handles belong to a single selected object; with two selected there are none.
  EXPECT_TRUE(editor_.Handles().empty());
  Click({90, 50}, kControl);
  EXPECT_EQ(editor_.Selection(), (std::vector<std::size_t>{1}));
  Click({300, 20});
  EXPECT_TRUE(editor_.Selection().empty());
  Drag({5, 5}, {120, 120});
  EXPECT_EQ(editor_.Selection(), (std::vector<std::size_t>{0, 1}));
  Drag({190, 190}, {260, 260}, kControl);
  EXPECT_EQ(editor_.Selection(), (std::vector<std::size_t>{0, 1, 2}));
}

TEST_F(EditorTools, DragMovesTheSelectionAndHandlesResizeIt) {
  Draw(Tool::kLine, {10, 50}, {100, 50});
  Draw(Tool::kRectangle, {40, 40}, {60, 60});
  Click({90, 50});
  Click({60, 45}, kControl);
  // A press on one of several selected objects must keep them all selected, since both move by (5,
  // 20) here. Only a release without movement narrows the selection, as the next click shows.
  Drag({90, 50}, {95, 70});
  EXPECT_EQ(editor_.Objects()[0].shape, (Shape{Line{{15, 70}, {105, 70}}}));
  EXPECT_EQ(editor_.Objects()[1].shape, (Shape{Box{{45, 60}, {65, 80}}}));
  Click({65, 70});  // a click on one of the selected picks it alone
  EXPECT_EQ(editor_.Selection(), (std::vector<std::size_t>{1}));
  Drag({65, 80}, {90, 90});  // the bottom-right handle
  EXPECT_EQ(editor_.Objects()[1].shape, (Shape{Box{{45, 60}, {90, 90}}}));
  Click({30, 70});
  // Shift is measured from the end that stays, (15, 70): the offset (115, 6) is nearest to level,
  // so y returns to 70.
  Drag({105, 70}, {130, 76}, kShift);  // its end, kept level
  EXPECT_EQ(editor_.Objects()[0].shape, (Shape{Line{{15, 70}, {130, 70}}}));
}

TEST_F(EditorTools, KeysMoveDeleteDuplicateAndArrange) {
  Draw(Tool::kLine, {10, 50}, {100, 50});
  Draw(Tool::kRectangle, {40, 40}, {60, 60});
  Draw(Tool::kEllipse, {200, 200}, {250, 240});
  Click({90, 50});
  // With Shift an arrow key moves by 10, without it by 1: x goes from 10 to 20 and y from 50 to
  // 49.
  EXPECT_TRUE(editor_.KeyPressed(EditorKey::kRight, kShift));
  EXPECT_TRUE(editor_.KeyPressed(EditorKey::kUp, kNone));
  EXPECT_EQ(editor_.Objects()[0].shape, (Shape{Line{{20, 49}, {110, 49}}}));
  // Reordering changes the object's index, and the selection has to follow it, or the next key
  // would act on another object.
  editor_.KeyPressed(EditorKey::kBringToFront, kNone);
  EXPECT_EQ(editor_.Objects()[2].shape, (Shape{Line{{20, 49}, {110, 49}}}));
  EXPECT_EQ(editor_.Selection(), (std::vector<std::size_t>{2}));
  editor_.KeyPressed(EditorKey::kSendToBack, kNone);
  EXPECT_EQ(editor_.Objects()[0].shape, (Shape{Line{{20, 49}, {110, 49}}}));
  // The copy goes on top, 10 further right and down, and replaces the original in the selection,
  // so the delete below removes only the copy.
  editor_.KeyPressed(EditorKey::kDuplicate, kNone);
  ASSERT_EQ(editor_.Objects().size(), 4u);
  EXPECT_EQ(editor_.Objects()[3].shape, (Shape{Line{{30, 59}, {120, 59}}}));
  EXPECT_EQ(editor_.Selection(), (std::vector<std::size_t>{3}));
  editor_.KeyPressed(EditorKey::kDelete, kNone);
  EXPECT_EQ(editor_.Objects().size(), 3u);
  EXPECT_TRUE(editor_.Selection().empty());
  // With nothing selected the key has no effect, which the return value reports.
  EXPECT_FALSE(editor_.KeyPressed(EditorKey::kDelete, kNone));
}

TEST_F(EditorTools, RestyleAppliesToTheSelectionAndToWhatIsDrawnNext) {
  Draw(Tool::kLine, {10, 50}, {100, 50});
  Draw(Tool::kRectangle, {40, 40}, {60, 60});
  Click({90, 50});
  // Above the allowed range, so the width is held at kMaximumWidth, for the selected line and for
  // the style of later drawings alike.
  editor_.SetWidth(40);
  editor_.SetColour({0, 0, 255});
  EXPECT_EQ(editor_.Objects()[0].style, (Style{{0, 0, 255}, kMaximumWidth, Fill::kNone}));
  EXPECT_EQ(editor_.Objects()[1].style, (Style{{255, 0, 0}, 3, Fill::kNone}));
  Draw(Tool::kEllipse, {200, 200}, {250, 240});
  EXPECT_EQ(editor_.Objects()[2].style, (Style{{0, 0, 255}, kMaximumWidth, Fill::kNone}));
  editor_.SetWidth(0);
  EXPECT_EQ(editor_.CurrentStyle().width, kMinimumWidth);
}

}  // namespace
}  // namespace tessellum
