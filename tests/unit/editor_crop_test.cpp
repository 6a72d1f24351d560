/*
 * Drives the crop tool through the editor's mouse, key and command calls and checks the pending
 * rectangle, the result's crop and the composed pixels. A drag changes only the pending crop;
 * ApplyCrop moves it into the result, where Undo and Redo reach it, and LeaveCrop drops it. Both
 * return to the select tool.
 */
#include <gtest/gtest.h>

#include "editor/composition.h"
#include "editor/editor.h"

namespace tessellum {
namespace {

constexpr Modifiers kNone{};

// Sends one move at the halfway point, so the editor sees a real drag; the release alone carries
// the final position.
void Drag(Editor& editor, PointF from, PointF to, Modifiers modifiers = kNone) {
  editor.ButtonPressed(from, modifiers);
  editor.PointerMoved({(from.x + to.x) / 2, (from.y + to.y) / 2}, modifiers);
  editor.ButtonReleased(to, modifiers);
}

// No byte is 0 or 255, so an untouched pixel can't pass for a red one.
Image Grey() {
  Image shot = Image::Allocate(200, 100, 32);
  for (auto& byte : shot.Bits()) byte = 128;
  return shot;
}

// Bytes lie blue, green, red. The match is exact, so a pixel blended with the grey at a line's
// edge doesn't count.
bool Red(const Image& picture, int x, int y) {
  const std::uint8_t* p = picture.Row(y) + x * 4;
  return p[2] == 255 && p[1] == 0 && p[0] == 0;
}

TEST(EditorCrop, EnterAppliesTheDrawnCropAndUndoBringsTheWholePictureBack) {
  const Image shot = Grey();
  Editor editor(OpenDocument(shot), 3);
  editor.SetTool(Tool::kLine);
  Drag(editor, {10, 50}, {190, 50});  // crosses the crop and goes past it

  editor.SetTool(Tool::kCrop);
  ASSERT_EQ(editor.PendingCrop(), (Rect{0, 0, 200, 100}));
  Drag(editor, {40, 20}, {139, 79});  // from pixel to pixel, both kept
  // Right and bottom are exclusive: ending on pixel (139, 79) gives 140 and 80.
  EXPECT_EQ(editor.PendingCrop(), (Rect{40, 20, 140, 80}));
  EXPECT_EQ(editor.Result().crop, (Rect{0, 0, 200, 100}));  // not before Enter
  editor.ApplyCrop();
  EXPECT_EQ(editor.CurrentTool(), Tool::kSelect);
  EXPECT_FALSE(editor.PendingCrop());
  EXPECT_TRUE(editor.HasChanges());

  // The objects keep their places on the picture; the composed picture is the crop's.
  const Image cropped = Compose(editor.Result());
  ASSERT_EQ(cropped.Width(), 100);
  ASSERT_EQ(cropped.Height(), 60);
  // The crop starts at (40, 20), so the line at picture row 50 lands on row 30 here.
  EXPECT_TRUE(Red(cropped, 0, 30));   // picture (40, 50)
  EXPECT_TRUE(Red(cropped, 99, 30));  // picture (139, 50)
  EXPECT_FALSE(Red(cropped, 50, 10));
  EXPECT_EQ(std::get<Line>(editor.Objects()[0].shape), (Line{{10, 50}, {190, 50}}));

  editor.Undo();
  EXPECT_EQ(editor.Result().crop, (Rect{0, 0, 200, 100}));
  EXPECT_FALSE(editor.HasChanges() && editor.Objects().empty());
  const Image whole = Compose(editor.Result());
  EXPECT_EQ(whole.Width(), 200);
  EXPECT_TRUE(Red(whole, 15, 50));  // what lay outside is back
  editor.Redo();
  EXPECT_EQ(editor.Result().crop, (Rect{40, 20, 140, 80}));
}

TEST(EditorCrop, EscLeavesWithoutCroppingAndHandlesAndKeysShapeTheRectangle) {
  const Image shot = Grey();
  Editor editor(OpenDocument(shot), 3);
  editor.SetTool(Tool::kCrop);
  Drag(editor, {40, 20}, {139, 79});
  editor.LeaveCrop();
  EXPECT_EQ(editor.CurrentTool(), Tool::kSelect);
  EXPECT_EQ(editor.Result().crop, (Rect{0, 0, 200, 100}));
  EXPECT_FALSE(editor.HasChanges());

  editor.SetTool(Tool::kCrop);
  Drag(editor, {40, 20}, {139, 79});
  // The handle is grabbed at the last kept pixel; moving it by (20, 10) takes the edges from 140
  // and 80 to 160 and 90.
  Drag(editor, {139, 79}, {159, 89});  // the bottom-right handle
  EXPECT_EQ(editor.PendingCrop(), (Rect{40, 20, 160, 90}));
  Drag(editor, {100, 50}, {90, 45});  // inside: moved
  EXPECT_EQ(editor.PendingCrop(), (Rect{30, 15, 150, 85}));
  // The move stops at the picture's corner and the rectangle keeps its 120 x 70 size instead of
  // being cut.
  Drag(editor, {100, 50}, {-500, -500});  // kept on the picture
  EXPECT_EQ(editor.PendingCrop(), (Rect{0, 0, 120, 70}));

  // The overlay's keys: arrows move, Ctrl by ten, Shift moves the right or bottom edge.
  editor.KeyPressed(EditorKey::kRight, kNone);
  EXPECT_EQ(editor.PendingCrop(), (Rect{1, 0, 121, 70}));
  editor.KeyPressed(EditorKey::kDown, {false, true});
  EXPECT_EQ(editor.PendingCrop(), (Rect{1, 10, 121, 80}));
  // The first modifier flag is Shift and the second Ctrl. Shift with Left pulls only the right
  // edge in, from 121 to 120.
  editor.KeyPressed(EditorKey::kLeft, {true, false});
  EXPECT_EQ(editor.PendingCrop(), (Rect{1, 10, 120, 80}));
  editor.KeyPressed(EditorKey::kDown, {true, true});
  EXPECT_EQ(editor.PendingCrop(), (Rect{1, 10, 120, 90}));
  ASSERT_EQ(editor.Handles().size(), 8u);
  editor.ApplyCrop();
  EXPECT_EQ(Compose(editor.Result()).Width(), 119);
}

}  // namespace
}  // namespace tessellum
