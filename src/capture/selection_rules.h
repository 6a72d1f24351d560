// The area overlay's selection rectangle: grip zones under the pointer, drawing, moving and
// resizing drags, the release rule and the keyboard, as a state machine of pointer positions.
#pragma once

#include "capture/screen.h"

namespace tessellum {

// What the pointer shows over the rectangle; elsewhere on the overlay it is the "RECT" cursor.
enum class SelectionCursor {
  kRect,
  kSizeWestEast,
  kSizeNorthSouth,
  kSizeNorthWestSouthEast,
  kSizeNorthEastSouthWest,
  kMove
};

enum class DragMode { kNone = 0, kDrawing = 1, kMoving = 2, kResizing = 3 };

// Grip zones: 1 left, 2 right, 3 top, 4 bottom edge; 5 top-left, 6 top-right, 7 bottom-left,
// 8 bottom-right corner; 0 before any was found.
enum GripZone {
  kNoZone = 0,
  kLeftEdge,
  kRightEdge,
  kTopEdge,
  kBottomEdge,
  kTopLeft,
  kTopRight,
  kBottomLeft,
  kBottomRight
};

// Keys that mean something to the overlay.
enum class OverlayKey { kEnter, kEscape, kOther };

// What the overlay is asked to do by a key.
struct OverlayCommands {
  bool confirm = false;
  bool close = false;
  bool operator==(const OverlayCommands&) const = default;
};

class AreaSelection {
 public:
  // A fresh selection on an overlay of the given size: no rectangle, no drag, "Apply" disabled.
  AreaSelection(int overlayWidth, int overlayHeight);

  // The pointer moved to (x, y): zone detection without a drag, the drag otherwise. With `square`
  // (Shift held), drawing and resizing from a corner keep width and height equal, as far as the
  // overlay reaches from the anchor.
  void PointerMoved(int x, int y, bool square = false);
  // The left button went down at (x, y): move, resize or a new rectangle, which spans the pixels
  // under both ends of the drag once the pointer moves.
  void ButtonPressed(int x, int y);
  // The left button came up: the drag ends; a rectangle 1 pixel wide or high or less is dropped,
  // but a click without a drag takes `outlined` (the window or control under the pointer, in the
  // overlay's coordinates), when there is one, as the selection.
  void ButtonReleased(const Rect& outlined = {});
  // `rect` becomes the selection, shown and ready to move, resize or confirm (a window taken by a
  // click, a rectangle moved by the keyboard); the part of it off the overlay is cut away.
  void Select(const Rect& rect);

  // Left, top, right, bottom of the rectangle (right and bottom exclusive), shown or not.
  Rect Bounds() const { return {left_, top_, left_ + width_, top_ + height_}; }
  bool Visible() const { return visible_; }
  // Whether the popup's "Apply" and its Enter shortcut are available.
  bool ApplyEnabled() const { return applyEnabled_; }
  // Whether a confirmation takes a shot: a shown rectangle of some width and height.
  bool HasSelection() const { return visible_ && width_ > 0 && height_ > 0; }

  DragMode Mode() const { return mode_; }
  int Zone() const { return zone_; }
  bool MoveAllowed() const { return moveAllowed_; }
  bool ResizeAllowed() const { return resizeAllowed_; }
  // The cursor the pointer shows at (x, y): the rectangle's own over it, "RECT" elsewhere.
  SelectionCursor CursorAt(int x, int y) const;

 private:
  bool Over(int x, int y) const;
  void DetectZone(int x, int y);
  void Draw(int x, int y);
  void KeepSquare(int x, int y);
  void Move(int x, int y);
  void Resize(int x, int y);

  int overlayWidth_;
  int overlayHeight_;
  int left_ = 0;
  int top_ = 0;
  int width_ = 1;
  int height_ = 1;
  bool visible_ = false;
  bool applyEnabled_ = false;
  DragMode mode_ = DragMode::kNone;
  int zone_ = kNoZone;
  bool moveAllowed_ = false;
  bool resizeAllowed_ = false;
  int anchorX_ = 0;
  int anchorY_ = 0;
  int grabX_ = 0;
  int grabY_ = 0;
  SelectionCursor cursor_ = SelectionCursor::kRect;
};

// A key pressed on the overlay while it is shown: Enter confirms while "Apply" is available, Esc
// closes (the shortcuts of the popup's items).
OverlayCommands ShortcutCommands(OverlayKey key, bool applyEnabled);

// Key polling on every key press and pointer move over the overlay: the keys held down at that
// moment confirm (Enter) and then close (Esc); a hidden overlay does neither.
OverlayCommands PolledCommands(bool overlayVisible, bool enterDown, bool escDown);

}  // namespace tessellum
