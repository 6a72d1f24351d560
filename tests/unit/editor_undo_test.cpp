/*
 * Checks the editor's history by running edits and comparing whole object lists before and after
 * undo and redo. The free helpers turn a gesture into a press, ten moves and a release, so a
 * history that recorded single moves would show up as surplus steps. Selecting is part of several
 * gestures but must not be recorded, because each Undo is expected to take back exactly one change
 * to the objects.
 */
#include <gtest/gtest.h>

#include "editor/editor.h"

namespace tessellum {
namespace {

constexpr Modifiers kNone{};

void Drag(Editor& editor, PointF from, PointF to) {
  editor.ButtonPressed(from, kNone);
  // At i = 10 the move reaches `to` itself, so the release adds no further movement. For a click
  // all ten moves stay on one point.
  for (int i = 1; i <= 10; ++i) editor.PointerMoved({from.x + (to.x - from.x) * i / 10, from.y + (to.y - from.y) * i / 10}, kNone);
  editor.ButtonReleased(to, kNone);
}

void Draw(Editor& editor, Tool tool, PointF from, PointF to) {
  editor.SetTool(tool);
  Drag(editor, from, to);
  editor.SetTool(Tool::kSelect);
}

void Click(Editor& editor, PointF at) { Drag(editor, at, at); }

// Each step of a session, and the list of objects after it.
struct Step {
  const char* name;
  void (*act)(Editor&);
};

TEST(EditorUndo, EveryChangeIsOneStepAndUndoAllThenRedoAllGivesTheSameLists) {
  // The order matters, as later entries use the positions and the selection left by earlier ones:
  // the band around everything selects the three objects that are then widened and duplicated, and
  // the copies stay selected until they are deleted. The lambdas capture nothing, so they convert
  // to the plain function pointer in Step.
  const Step steps[] = {
      {"draw a line", [](Editor& e) { Draw(e, Tool::kLine, {10, 50}, {100, 50}); }},
      {"draw a box", [](Editor& e) { Draw(e, Tool::kRectangle, {40, 80}, {60, 120}); }},
      {"draw a stroke", [](Editor& e) { Draw(e, Tool::kPen, {200, 10}, {260, 70}); }},
      {"move the line by a drag", [](Editor& e) { Click(e, {90, 50}); Drag(e, {90, 50}, {95, 60}); }},
      {"resize the box", [](Editor& e) { Click(e, {60, 100}); Drag(e, {60, 120}, {80, 150}); }},
      {"restyle all three", [](Editor& e) { Drag(e, {0, 0}, {390, 290}); e.SetColour({0, 128, 0}); }},
      {"widen them", [](Editor& e) { e.SetWidth(8); }},
      {"duplicate them", [](Editor& e) { e.KeyPressed(EditorKey::kDuplicate, kNone); }},
      {"move the copies by a key", [](Editor& e) { e.KeyPressed(EditorKey::kDown, kNone); }},
      {"delete the copies", [](Editor& e) { e.KeyPressed(EditorKey::kDelete, kNone); }},
      {"send the stroke back", [](Editor& e) { Click(e, {230, 40}); e.KeyPressed(EditorKey::kSendToBack, kNone); }},
  };
  const Image shot = Image::Allocate(400, 300, 32);
  Editor editor(OpenDocument(shot), 4);
  EXPECT_FALSE(editor.HasChanges());
  std::vector<std::vector<Object>> lists = {editor.Objects()};
  for (const Step& step : steps) {
    step.act(editor);
    // An entry without effect would record no step, and the undo loop below would then be out of
    // line with `lists`.
    ASSERT_NE(editor.Objects(), lists.back()) << step.name << " changed nothing";
    lists.push_back(editor.Objects());
  }
  EXPECT_TRUE(editor.HasChanges());
  // Eleven steps give twelve lists, so i runs from 10 down to 0: lists[i] is the state before
  // steps[i]. The test and decrement in one expression keep the unsigned index from wrapping below
  // zero.
  for (std::size_t i = lists.size() - 1; i-- > 0;) {
    ASSERT_TRUE(editor.CanUndo());
    editor.Undo();
    EXPECT_EQ(editor.Objects(), lists[i]) << "undo of " << steps[i].name;
  }
  EXPECT_FALSE(editor.CanUndo());
  EXPECT_FALSE(editor.HasChanges());
  for (std::size_t i = 1; i < lists.size(); ++i) {
    ASSERT_TRUE(editor.CanRedo());
    editor.Redo();
    EXPECT_EQ(editor.Objects(), lists[i]) << "redo of " << steps[i - 1].name;
  }
  EXPECT_FALSE(editor.CanRedo());
  EXPECT_EQ(editor.Result().objects, lists.back());
  EXPECT_EQ(editor.Result().shot.get()->Storage(), shot.Storage());  // the same pixels, not a copy
}

TEST(EditorUndo, ANewChangeAfterUndoDropsTheRedoAndNoChangeIsNoStep) {
  const Image shot = Image::Allocate(400, 300, 32);
  Editor editor(OpenDocument(shot), 4);
  Draw(editor, Tool::kLine, {10, 50}, {100, 50});
  Click(editor, {50, 50});
  editor.SetColour({255, 0, 0});  // already red
  Drag(editor, {50, 50}, {50, 50});
  editor.Undo();
  EXPECT_TRUE(editor.Objects().empty());
  // One Undo removed the line and emptied the history, so neither the same colour nor the drag
  // without movement was recorded.
  EXPECT_FALSE(editor.CanUndo());
  Draw(editor, Tool::kEllipse, {10, 10}, {40, 40});
  EXPECT_FALSE(editor.CanRedo());
}

TEST(EditorUndo, TheResultIsTheLastFinishedChangeNotADragInFlight) {
  const Image shot = Image::Allocate(400, 300, 32);
  Editor editor(OpenDocument(shot), 4);
  Draw(editor, Tool::kLine, {10, 50}, {100, 50});
  Click(editor, {50, 50});
  editor.ButtonPressed({50, 50}, kNone);
  editor.PointerMoved({50, 90}, kNone);
  // The pointer is 40 lower, yet the result keeps the line at 50 until the release commits it at
  // 90.
  EXPECT_EQ(editor.Result().objects[0].shape, (Shape{Line{{10, 50}, {100, 50}}}));
  EXPECT_FALSE(editor.CanUndo());  // not in the middle of a drag
  editor.ButtonReleased({50, 90}, kNone);
  EXPECT_EQ(editor.Result().objects[0].shape, (Shape{Line{{10, 90}, {100, 90}}}));
}

}  // namespace
}  // namespace tessellum
