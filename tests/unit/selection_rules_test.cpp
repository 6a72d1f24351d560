#include "capture/selection_rules.h"

#include <gtest/gtest.h>

namespace tessellum {
namespace {

constexpr int kOverlayWidth = 640;
constexpr int kOverlayHeight = 480;

using Cursor = SelectionCursor;

// The pointer moves to (x, y), as the overlay reports every move.
struct Point {
  int x;
  int y;
};

// A press at `from`, a drag to `to` and the release, as the user draws a rectangle.
void Drag(AreaSelection& selection, Point from, Point to) {
  selection.PointerMoved(from.x, from.y);
  selection.ButtonPressed(from.x, from.y);
  selection.PointerMoved(to.x, to.y);
  selection.ButtonReleased();
}

// The rectangle of pixels 100..199 both ways, drawn and released, with no zone found yet.
AreaSelection DrawnSquare() {
  AreaSelection selection(kOverlayWidth, kOverlayHeight);
  selection.ButtonPressed(100, 100);
  selection.PointerMoved(199, 199);
  selection.ButtonReleased();
  return selection;
}

TEST(AreaSelection, StartsWithoutRectangleDragOrApply) {
  AreaSelection selection(kOverlayWidth, kOverlayHeight);
  EXPECT_FALSE(selection.Visible());
  EXPECT_FALSE(selection.ApplyEnabled());
  EXPECT_FALSE(selection.HasSelection());
  EXPECT_EQ(selection.Mode(), DragMode::kNone);
  EXPECT_EQ(selection.Bounds(), (Rect{0, 0, 1, 1}));
  EXPECT_EQ(selection.CursorAt(0, 0), Cursor::kRect);
}

struct ZoneCase {
  Point at;
  int zone;
  bool move;
  bool resize;
  Cursor cursor;  // what the pointer shows there
};

TEST(AreaSelection, ZoneDetectionAroundTheRectangle) {
  // The rectangle spans 100..199 both ways (right and bottom 200, exclusive).
  const ZoneCase cases[] = {
      // Left edge: from 1 pixel outside to 2 pixels inside; the outside pixel shows "RECT".
      {{100, 150}, kLeftEdge, false, true, Cursor::kSizeWestEast},
      {{102, 150}, kLeftEdge, false, true, Cursor::kSizeWestEast},
      {{99, 150}, kLeftEdge, false, true, Cursor::kRect},
      {{98, 150}, kNoZone, false, false, Cursor::kRect},
      {{103, 150}, kNoZone, true, false, Cursor::kMove},
      // Right edge: from 3 pixels inside the right bound on, without an outer bound.
      {{199, 150}, kRightEdge, false, true, Cursor::kSizeWestEast},
      {{197, 150}, kRightEdge, false, true, Cursor::kSizeWestEast},
      {{196, 150}, kNoZone, true, false, Cursor::kMove},
      {{500, 150}, kRightEdge, false, true, Cursor::kRect},
      // Top and bottom edges, the same way.
      {{150, 100}, kTopEdge, false, true, Cursor::kSizeNorthSouth},
      {{150, 99}, kTopEdge, false, true, Cursor::kRect},
      {{150, 98}, kNoZone, false, false, Cursor::kRect},
      {{150, 102}, kTopEdge, false, true, Cursor::kSizeNorthSouth},
      {{150, 103}, kNoZone, true, false, Cursor::kMove},
      {{150, 197}, kBottomEdge, false, true, Cursor::kSizeNorthSouth},
      {{150, 196}, kNoZone, true, false, Cursor::kMove},
      {{150, 470}, kBottomEdge, false, true, Cursor::kRect},
      // Corners: within 3 pixels of both edges (the corner tests run after the edge tests).
      {{100, 100}, kTopLeft, false, true, Cursor::kSizeNorthWestSouthEast},
      {{102, 102}, kTopLeft, false, true, Cursor::kSizeNorthWestSouthEast},
      {{99, 99}, kTopLeft, false, true, Cursor::kRect},
      {{103, 102}, kTopEdge, false, true, Cursor::kSizeNorthSouth},
      {{102, 103}, kLeftEdge, false, true, Cursor::kSizeWestEast},
      {{199, 100}, kTopRight, false, true, Cursor::kSizeNorthEastSouthWest},
      {{197, 102}, kTopRight, false, true, Cursor::kSizeNorthEastSouthWest},
      {{300, 99}, kTopRight, false, true, Cursor::kRect},
      {{300, 98}, kNoZone, false, false, Cursor::kRect},
      {{100, 199}, kBottomLeft, false, true, Cursor::kSizeNorthEastSouthWest},
      {{101, 400}, kBottomLeft, false, true, Cursor::kRect},
      {{199, 199}, kBottomRight, false, true, Cursor::kSizeNorthWestSouthEast},
      {{197, 197}, kBottomRight, false, true, Cursor::kSizeNorthWestSouthEast},
      {{199, 197}, kBottomRight, false, true, Cursor::kSizeNorthWestSouthEast},
      {{600, 450}, kBottomRight, false, true, Cursor::kRect},
      // Far away on the other sides nothing matches.
      {{20, 20}, kNoZone, false, false, Cursor::kRect},
  };
  for (const ZoneCase& c : cases) {
    AreaSelection selection = DrawnSquare();
    selection.PointerMoved(c.at.x, c.at.y);
    SCOPED_TRACE(::testing::Message() << "at " << c.at.x << "," << c.at.y);
    EXPECT_EQ(selection.Zone(), c.zone);
    EXPECT_EQ(selection.MoveAllowed(), c.move);
    EXPECT_EQ(selection.ResizeAllowed(), c.resize);
    EXPECT_EQ(selection.CursorAt(c.at.x, c.at.y), c.cursor);
  }
}

TEST(AreaSelection, LaterZoneTestsOverrideEarlierOnes) {
  // 4 pixels wide: the left-edge test and the unbounded right-edge test both match; right wins.
  AreaSelection narrow(kOverlayWidth, kOverlayHeight);
  Drag(narrow, {100, 100}, {103, 199});
  narrow.PointerMoved(101, 150);
  EXPECT_EQ(narrow.Zone(), kRightEdge);
  EXPECT_EQ(narrow.CursorAt(101, 150), Cursor::kSizeWestEast);
}

TEST(AreaSelection, ZoneAndFlagsKeepTheirLastValuesWhereNothingMatches) {
  AreaSelection selection = DrawnSquare();
  selection.PointerMoved(100, 150);  // left edge
  selection.PointerMoved(150, 150);  // inside: moving allowed, the zone stays
  EXPECT_EQ(selection.Zone(), kLeftEdge);
  EXPECT_TRUE(selection.MoveAllowed());
  EXPECT_FALSE(selection.ResizeAllowed());
  selection.PointerMoved(20, 20);  // nothing matches
  EXPECT_EQ(selection.Zone(), kLeftEdge);
  EXPECT_TRUE(selection.MoveAllowed());
  EXPECT_FALSE(selection.ResizeAllowed());
  // The cursor over the rectangle is still the move cursor of the last match.
  EXPECT_EQ(selection.CursorAt(150, 120), Cursor::kMove);
}

struct PressCase {
  const char* what;
  Point press;
  DragMode mode;
  Point to;
  Rect after;
  int zoneAfter;
};

TEST(AreaSelection, APressMovesResizesOrStartsANewRectangle) {
  const PressCase cases[] = {
      {"inside moves", {150, 150}, DragMode::kMoving, {160, 170}, {110, 120, 210, 220}, kNoZone},
      {"3 inside the left edge moves",
       {103, 150},
       DragMode::kMoving,
       {113, 150},
       {110, 100, 210, 200},
       kNoZone},
      {"left edge", {100, 150}, DragMode::kResizing, {120, 10}, {120, 100, 200, 200}, kLeftEdge},
      {"2 inside the left edge",
       {102, 150},
       DragMode::kResizing,
       {90, 150},
       {90, 100, 200, 200},
       kLeftEdge},
      {"right edge", {199, 150}, DragMode::kResizing, {300, 10}, {100, 100, 301, 200}, kRightEdge},
      {"top edge", {150, 100}, DragMode::kResizing, {170, 40}, {100, 40, 200, 200}, kTopEdge},
      {"bottom edge",
       {150, 199},
       DragMode::kResizing,
       {10, 300},
       {100, 100, 200, 301},
       kBottomEdge},
      {"top-left corner", {100, 100}, DragMode::kResizing, {50, 60}, {50, 60, 200, 200}, kTopLeft},
      {"top-right corner",
       {199, 100},
       DragMode::kResizing,
       {300, 50},
       {100, 50, 301, 200},
       kTopRight},
      {"bottom-left corner",
       {100, 199},
       DragMode::kResizing,
       {20, 300},
       {20, 100, 200, 301},
       kBottomLeft},
      {"bottom-right corner",
       {199, 199},
       DragMode::kResizing,
       {250, 260},
       {100, 100, 251, 261},
       kBottomRight},
      {"1 outside draws anew",
       {99, 150},
       DragMode::kDrawing,
       {120, 170},
       {99, 150, 121, 171},
       kLeftEdge},
      {"far outside draws anew",
       {300, 300},
       DragMode::kDrawing,
       {250, 200},
       {250, 200, 301, 301},
       kBottomRight},
  };
  for (const PressCase& c : cases) {
    SCOPED_TRACE(c.what);
    AreaSelection selection = DrawnSquare();
    selection.PointerMoved(c.press.x, c.press.y);
    selection.ButtonPressed(c.press.x, c.press.y);
    EXPECT_EQ(selection.Mode(), c.mode);
    selection.PointerMoved(c.to.x, c.to.y);
    EXPECT_EQ(selection.Bounds(), c.after);
    EXPECT_EQ(selection.Zone(), c.zoneAfter);
    EXPECT_TRUE(selection.Visible());
    EXPECT_TRUE(selection.ApplyEnabled());
  }
}

TEST(AreaSelection, DrawingSpansFromTheAnchorToThePointerOnAnySide) {
  const struct {
    Point to;
    Rect after;
  } cases[] = {
      // The pixels under the press and under the pointer are both inside.
      {{350, 380}, {300, 300, 351, 381}},  // down and right
      {{250, 200}, {250, 200, 301, 301}},  // up and left
      {{350, 200}, {300, 200, 351, 301}},  // up and right
      {{250, 380}, {250, 300, 301, 381}},  // down and left
      {{300, 300}, {300, 300, 301, 301}},  // back on the anchor
  };
  for (const auto& c : cases) {
    AreaSelection selection(kOverlayWidth, kOverlayHeight);
    selection.ButtonPressed(300, 300);
    EXPECT_EQ(selection.Bounds(), (Rect{300, 300, 300, 300}));
    selection.PointerMoved(400, 400);  // somewhere first: the anchor stays put
    selection.PointerMoved(c.to.x, c.to.y);
    EXPECT_EQ(selection.Bounds(), c.after) << c.to.x << "," << c.to.y;
  }
}

TEST(AreaSelection, DraggingAnEdgeOrCornerAcrossTheOppositeSideFlipsTheGrip) {
  const struct {
    const char* what;
    Point press;
    Point to;
    Rect after;
    int zone;
  } cases[] = {
      // The last pixel on the side that stays is kept: 199 for a moving left or top side, 100 for
      // a moving right or bottom side.
      {"left edge past the right", {100, 150}, {250, 10}, {199, 100, 251, 200}, kRightEdge},
      {"left edge onto the kept pixel", {100, 150}, {199, 150}, {199, 100, 200, 200}, kLeftEdge},
      {"left edge one past it", {100, 150}, {200, 150}, {199, 100, 201, 200}, kRightEdge},
      {"right edge past the left", {199, 150}, {40, 150}, {40, 100, 101, 200}, kLeftEdge},
      {"top edge past the bottom", {150, 100}, {150, 260}, {100, 199, 200, 261}, kBottomEdge},
      {"bottom edge past the top", {150, 199}, {150, 40}, {100, 40, 200, 101}, kTopEdge},
      {"top-left past both", {100, 100}, {300, 300}, {199, 199, 301, 301}, kBottomRight},
      {"top-left past the right only", {100, 100}, {300, 150}, {199, 150, 301, 200}, kTopRight},
      {"top-right past both", {199, 100}, {50, 250}, {50, 199, 101, 251}, kBottomLeft},
      {"bottom-left past both", {100, 199}, {250, 50}, {199, 50, 251, 101}, kTopRight},
      {"bottom-right past both", {199, 199}, {20, 30}, {20, 30, 101, 101}, kTopLeft},
      {"bottom-right past the bottom only", {199, 199}, {150, 30}, {100, 30, 151, 101}, kTopRight},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    AreaSelection selection = DrawnSquare();
    selection.PointerMoved(c.press.x, c.press.y);
    selection.ButtonPressed(c.press.x, c.press.y);
    selection.PointerMoved(c.to.x, c.to.y);
    EXPECT_EQ(selection.Bounds(), c.after);
    EXPECT_EQ(selection.Zone(), c.zone);
  }
}

TEST(AreaSelection, AFlippedGripFollowsThePointerBack) {
  AreaSelection selection = DrawnSquare();
  selection.PointerMoved(100, 150);
  selection.ButtonPressed(100, 150);
  selection.PointerMoved(250, 150);  // now the right edge, anchored at 199
  selection.PointerMoved(150, 150);  // back across: the left edge again
  EXPECT_EQ(selection.Bounds(), (Rect{150, 100, 200, 200}));
  EXPECT_EQ(selection.Zone(), kLeftEdge);
}

TEST(AreaSelection, MovingStopsAtEveryEdgeOfTheOverlay) {
  // Grabbed at (150, 150), 50 pixels inside the 100 x 100 rectangle both ways.
  const struct {
    Point to;
    Rect after;
  } cases[] = {
      {{160, 170}, {110, 120, 210, 220}}, {{20, 150}, {0, 100, 100, 200}},  // left
      {{50, 150}, {0, 100, 100, 200}},     // exactly at the left edge
      {{630, 150}, {540, 100, 640, 200}},  // right
      {{150, 470}, {100, 380, 200, 480}},  // bottom
      {{150, 10}, {100, 0, 200, 100}},     // top
      {{-50, -80}, {0, 0, 100, 100}},      // top-left corner
      {{900, 900}, {540, 380, 640, 480}},  // bottom-right corner
  };
  for (const auto& c : cases) {
    AreaSelection selection = DrawnSquare();
    selection.PointerMoved(150, 150);
    selection.ButtonPressed(150, 150);
    selection.PointerMoved(c.to.x, c.to.y);
    EXPECT_EQ(selection.Bounds(), c.after) << c.to.x << "," << c.to.y;
  }
}

TEST(AreaSelection, ReleaseDropsRectanglesOfOnePixelOrLess) {
  const struct {
    Point to;
    bool kept;
  } cases[] = {
      {{100, 100}, false},  // a click without dragging: 1 x 1
      {{100, 150}, false},  // 1 wide
      {{150, 100}, false},  // 1 high
      {{101, 101}, true},   // 2 x 2
      {{99, 99}, true},     // 2 x 2 up and left
      {{300, 250}, true},
  };
  for (const auto& c : cases) {
    AreaSelection selection(kOverlayWidth, kOverlayHeight);
    Drag(selection, {100, 100}, c.to);
    SCOPED_TRACE(::testing::Message() << "to " << c.to.x << "," << c.to.y);
    EXPECT_EQ(selection.Mode(), DragMode::kNone);
    EXPECT_EQ(selection.Visible(), c.kept);
    EXPECT_EQ(selection.ApplyEnabled(), c.kept);
    EXPECT_EQ(selection.HasSelection(), c.kept);
  }
}

TEST(AreaSelection, AResizeDownToOnePixelDropsTheRectangleOnRelease) {
  AreaSelection selection = DrawnSquare();
  selection.PointerMoved(100, 150);
  selection.ButtonPressed(100, 150);
  selection.PointerMoved(199, 150);
  EXPECT_TRUE(selection.Visible());
  selection.ButtonReleased();
  EXPECT_FALSE(selection.Visible());
  EXPECT_FALSE(selection.ApplyEnabled());
}

TEST(AreaSelection, ASelectionNeedsAShownRectangleOfSomeSize) {
  AreaSelection selection(kOverlayWidth, kOverlayHeight);
  selection.ButtonPressed(100, 100);
  // Shown and "Apply" available, but nothing to take while the button is still down.
  EXPECT_TRUE(selection.Visible());
  EXPECT_TRUE(selection.ApplyEnabled());
  EXPECT_FALSE(selection.HasSelection());
  selection.PointerMoved(101, 120);
  EXPECT_TRUE(selection.HasSelection());
}

TEST(AreaSelection, AHiddenRectangleCannotBeGrabbed) {
  // A fresh overlay's hidden 1 x 1 rectangle sits at the screen's corner, where the unbounded
  // bottom-right grip matches; a drag from that corner still draws a rectangle.
  AreaSelection selection(kOverlayWidth, kOverlayHeight);
  selection.PointerMoved(0, 0);
  EXPECT_TRUE(selection.ResizeAllowed());
  selection.ButtonPressed(0, 0);
  EXPECT_EQ(selection.Mode(), DragMode::kDrawing);
  selection.PointerMoved(50, 40);
  selection.ButtonReleased();
  EXPECT_EQ(selection.Bounds(), (Rect{0, 0, 51, 41}));
  EXPECT_TRUE(selection.HasSelection());

  // Likewise after a release dropped a rectangle.
  AreaSelection dropped(kOverlayWidth, kOverlayHeight);
  Drag(dropped, {100, 100}, {100, 100});
  dropped.PointerMoved(150, 150);
  dropped.PointerMoved(100, 100);
  dropped.ButtonPressed(100, 100);
  EXPECT_EQ(dropped.Mode(), DragMode::kDrawing);
  EXPECT_EQ(dropped.CursorAt(100, 100), Cursor::kRect);
}

TEST(OverlayKeys, ShortcutsOfThePopupItems) {
  const struct {
    OverlayKey key;
    bool applyEnabled;
    OverlayCommands commands;
  } cases[] = {
      {OverlayKey::kEnter, true, {true, false}},  {OverlayKey::kEnter, false, {false, false}},
      {OverlayKey::kEscape, true, {false, true}}, {OverlayKey::kEscape, false, {false, true}},
      {OverlayKey::kOther, true, {false, false}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShortcutCommands(c.key, c.applyEnabled), c.commands)
        << static_cast<int>(c.key) << " " << c.applyEnabled;
  }
}

TEST(OverlayKeys, PollingConfirmsThenClosesWhileShown) {
  const struct {
    bool visible;
    bool enter;
    bool esc;
    OverlayCommands commands;
  } cases[] = {
      {true, true, false, {true, false}},  {true, false, true, {false, true}},
      {true, true, true, {true, true}},    {true, false, false, {false, false}},
      {false, true, true, {false, false}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PolledCommands(c.visible, c.enter, c.esc), c.commands)
        << c.visible << c.enter << c.esc;
  }
}

}  // namespace
}  // namespace tessellum

namespace tessellum {
namespace {

TEST(AreaSelection, AClickWithoutADragTakesTheOutlinedWindow) {
  const Rect window{50, 60, 350, 260};
  AreaSelection selection(640, 480);
  selection.PointerMoved(120, 140);
  selection.ButtonPressed(120, 140);
  selection.PointerMoved(120, 140);
  selection.ButtonReleased(window);
  EXPECT_TRUE(selection.HasSelection());
  EXPECT_TRUE(selection.ApplyEnabled());
  EXPECT_EQ(selection.Bounds(), window);
  // It moves as a drawn one does.
  selection.PointerMoved(200, 150);
  selection.ButtonPressed(200, 150);
  selection.PointerMoved(210, 155);
  selection.ButtonReleased();
  EXPECT_EQ(selection.Bounds(), (Rect{60, 65, 360, 265}));
}

TEST(AreaSelection, ALineDrawnIsNoClickAndAClickOverNothingTakesNothing) {
  AreaSelection line(640, 480);
  line.ButtonPressed(100, 100);
  line.PointerMoved(200, 100);
  line.ButtonReleased({0, 0, 640, 480});
  EXPECT_FALSE(line.Visible());
  AreaSelection nothing(640, 480);
  nothing.ButtonPressed(100, 100);
  nothing.ButtonReleased({});
  EXPECT_FALSE(nothing.Visible());
  EXPECT_FALSE(nothing.ApplyEnabled());
}

TEST(AreaSelection, ATakenWindowIsCutToTheOverlay) {
  AreaSelection selection(640, 480);
  selection.Select({-20, 400, 100, 600});
  EXPECT_EQ(selection.Bounds(), (Rect{0, 400, 100, 480}));
  EXPECT_TRUE(selection.HasSelection());
}

TEST(AreaSelection, ShiftKeepsASquareWhileDrawingAndResizingFromACorner) {
  const struct {
    Point from;
    Point to;
    Rect square;
  } drawn[] = {
      {{100, 100}, {199, 149}, {100, 100, 200, 200}},  // the longer side wins
      {{100, 100}, {149, 199}, {100, 100, 200, 200}},
      {{300, 300}, {250, 100}, {100, 100, 301, 301}},  // up and left of the anchor
      {{600, 100}, {639, 300}, {600, 100, 640, 140}},  // only as far as the overlay reaches
      {{20, 400}, {500, 300}, {20, 0, 421, 401}},      // only as far as the top, above the anchor
  };
  for (const auto& c : drawn) {
    AreaSelection selection(640, 480);
    selection.ButtonPressed(c.from.x, c.from.y);
    selection.PointerMoved(c.to.x, c.to.y, true);
    EXPECT_EQ(selection.Bounds(), c.square) << c.to.x << "," << c.to.y;
  }
  // The bottom-right corner of 100..199 dragged to (260, 220): 161 x 121 becomes 161 x 161.
  AreaSelection corner = DrawnSquare();
  corner.PointerMoved(199, 199);
  corner.ButtonPressed(199, 199);
  corner.PointerMoved(260, 220, true);
  EXPECT_EQ(corner.Bounds(), (Rect{100, 100, 261, 261}));
  // An edge keeps its other side whatever Shift says.
  AreaSelection edge = DrawnSquare();
  edge.PointerMoved(199, 150);
  edge.ButtonPressed(199, 150);
  edge.PointerMoved(300, 150, true);
  EXPECT_EQ(edge.Bounds(), (Rect{100, 100, 301, 200}));
}

}  // namespace
}  // namespace tessellum
