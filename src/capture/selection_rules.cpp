#include "capture/selection_rules.h"

#include <algorithm>
#include <cstdlib>

namespace tessellum {

namespace {

bool OneOf(int zone, int a, int b, int c) { return zone == a || zone == b || zone == c; }

// The grip zone on the other side, by zone number.
constexpr int kMirroredLeftRight[] = {kNoZone,   kRightEdge, kLeftEdge,    kTopEdge,   kBottomEdge,
                                      kTopRight, kTopLeft,   kBottomRight, kBottomLeft};
constexpr int kMirroredTopBottom[] = {kNoZone,     kLeftEdge,    kRightEdge, kBottomEdge, kTopEdge,
                                      kBottomLeft, kBottomRight, kTopLeft,   kTopRight};

// The pixels from the anchor's to the pointer's, both included, whichever side of the anchor the
// pointer is on: a drag into the screen's last pixel takes that pixel.
void Span(int pointer, int anchor, int& start, int& length) {
  start = std::min(pointer, anchor);
  length = std::abs(pointer - anchor) + 1;
}

}  // namespace

AreaSelection::AreaSelection(int overlayWidth, int overlayHeight)
    : overlayWidth_(overlayWidth), overlayHeight_(overlayHeight) {}

bool AreaSelection::Over(int x, int y) const {
  return left_ <= x && x < left_ + width_ && top_ <= y && y < top_ + height_;
}

SelectionCursor AreaSelection::CursorAt(int x, int y) const {
  return visible_ && Over(x, y) ? cursor_ : SelectionCursor::kRect;
}

void AreaSelection::PointerMoved(int x, int y, bool square) {
  switch (mode_) {
    case DragMode::kNone:
      DetectZone(x, y);
      break;
    case DragMode::kDrawing:
      Draw(x, y);
      if (square) KeepSquare(x, y);
      break;
    case DragMode::kMoving:
      Move(x, y);
      break;
    case DragMode::kResizing:
      Resize(x, y);
      if (square && zone_ >= kTopLeft) KeepSquare(x, y);
      break;
  }
}

void AreaSelection::KeepSquare(int x, int y) {
  // The longer side wins, grown from the anchor towards the pointer, as far as the overlay goes.
  const bool rightward = x >= anchorX_;
  const bool downward = y >= anchorY_;
  const int roomX = rightward ? overlayWidth_ - anchorX_ : anchorX_ + 1;
  const int roomY = downward ? overlayHeight_ - anchorY_ : anchorY_ + 1;
  const int side = std::min({std::max(width_, height_), roomX, roomY});
  width_ = side;
  height_ = side;
  left_ = rightward ? anchorX_ : anchorX_ - side + 1;
  top_ = downward ? anchorY_ : anchorY_ - side + 1;
}

void AreaSelection::DetectZone(int x, int y) {
  const int l = left_, t = top_, r = left_ + width_, b = top_ + height_;
  const bool nearLeft = l - 2 < x && x < l + 3;
  const bool nearTop = t - 2 < y && y < t + 3;
  const bool cornerLeft = l - 2 < x && x <= l + 2;
  const bool cornerTop = t - 2 < y && y <= t + 2;
  // The right and bottom grips reach without bound beyond the rectangle.
  const bool atRight = x >= r - 3;
  const bool atBottom = y >= b - 3;
  const bool alongX = l + 2 < x && x < r - 2;
  const bool alongY = t + 2 < y && y < b - 2;

  struct Test {
    bool match;
    int zone;
    SelectionCursor cursor;
  };
  // In order: a later match overrides an earlier one.
  const Test tests[] = {
      {nearLeft && alongY, kLeftEdge, SelectionCursor::kSizeWestEast},
      {atRight && alongY, kRightEdge, SelectionCursor::kSizeWestEast},
      {alongX && nearTop, kTopEdge, SelectionCursor::kSizeNorthSouth},
      {alongX && atBottom, kBottomEdge, SelectionCursor::kSizeNorthSouth},
      {cornerLeft && cornerTop, kTopLeft, SelectionCursor::kSizeNorthWestSouthEast},
      {atRight && cornerTop, kTopRight, SelectionCursor::kSizeNorthEastSouthWest},
      {cornerLeft && atBottom, kBottomLeft, SelectionCursor::kSizeNorthEastSouthWest},
      {atRight && atBottom, kBottomRight, SelectionCursor::kSizeNorthWestSouthEast},
  };
  for (const Test& test : tests) {
    if (!test.match) continue;
    zone_ = test.zone;
    cursor_ = test.cursor;
    resizeAllowed_ = true;
    moveAllowed_ = false;
  }
  if (l + 2 < x && x < r - 3 && t + 2 < y && y < b - 3) {
    cursor_ = SelectionCursor::kMove;
    moveAllowed_ = true;
    resizeAllowed_ = false;
  }
}

void AreaSelection::ButtonPressed(int x, int y) {
  // A hidden rectangle cannot be grabbed: a press on it starts a new one.
  const bool inside = visible_ && Over(x, y);
  if (inside && moveAllowed_) {
    grabX_ = x - left_;
    grabY_ = y - top_;
    mode_ = DragMode::kMoving;
    return;
  }
  if (inside && resizeAllowed_) {
    // The anchor is the last pixel kept on the side that stays.
    const int right = left_ + width_ - 1;
    const int bottom = top_ + height_ - 1;
    if (OneOf(zone_, kLeftEdge, kTopLeft, kBottomLeft)) anchorX_ = right;
    if (OneOf(zone_, kRightEdge, kTopRight, kBottomRight)) anchorX_ = left_;
    if (OneOf(zone_, kTopEdge, kTopLeft, kTopRight)) anchorY_ = bottom;
    if (OneOf(zone_, kBottomEdge, kBottomLeft, kBottomRight)) anchorY_ = top_;
    mode_ = DragMode::kResizing;
    return;
  }
  left_ = x;
  top_ = y;
  width_ = 0;
  height_ = 0;
  visible_ = true;
  applyEnabled_ = true;
  anchorX_ = x;
  anchorY_ = y;
  mode_ = DragMode::kDrawing;
}

void AreaSelection::ButtonReleased(const Rect& outlined) {
  const bool click = mode_ == DragMode::kDrawing && width_ <= 1 && height_ <= 1;
  mode_ = DragMode::kNone;
  if (click && !outlined.Empty()) {
    Select(outlined);
    return;
  }
  if (width_ <= 1 || height_ <= 1) {
    visible_ = false;
    applyEnabled_ = false;
  }
}

void AreaSelection::Select(const Rect& rect) {
  const Rect kept = Intersection(rect, {0, 0, overlayWidth_, overlayHeight_});
  mode_ = DragMode::kNone;
  left_ = kept.left;
  top_ = kept.top;
  width_ = kept.Width();
  height_ = kept.Height();
  visible_ = !kept.Empty();
  applyEnabled_ = visible_;
}

void AreaSelection::Draw(int x, int y) {
  Span(x, anchorX_, left_, width_);
  Span(y, anchorY_, top_, height_);
}

void AreaSelection::Move(int x, int y) {
  left_ = x - grabX_;
  top_ = y - grabY_;
  if (left_ <= 0) left_ = 0;
  if (left_ > overlayWidth_ - width_) left_ = overlayWidth_ - width_;
  if (top_ > overlayHeight_ - height_) top_ = overlayHeight_ - height_;
  if (top_ <= 0) top_ = 0;
}

void AreaSelection::Resize(int x, int y) {
  // The moving side follows the pointer; dragged across the anchored side, it becomes the
  // opposite side, so the grip flips to the mirrored edge or corner.
  const bool leftMoves = OneOf(zone_, kLeftEdge, kTopLeft, kBottomLeft);
  const bool rightMoves = OneOf(zone_, kRightEdge, kTopRight, kBottomRight);
  if (leftMoves || rightMoves) {
    Span(x, anchorX_, left_, width_);
    if ((leftMoves && x > anchorX_) || (rightMoves && x < anchorX_)) {
      zone_ = kMirroredLeftRight[zone_];
    }
  }
  const bool topMoves = OneOf(zone_, kTopEdge, kTopLeft, kTopRight);
  const bool bottomMoves = OneOf(zone_, kBottomEdge, kBottomLeft, kBottomRight);
  if (topMoves || bottomMoves) {
    Span(y, anchorY_, top_, height_);
    if ((topMoves && y > anchorY_) || (bottomMoves && y < anchorY_)) {
      zone_ = kMirroredTopBottom[zone_];
    }
  }
}

OverlayCommands ShortcutCommands(OverlayKey key, bool applyEnabled) {
  return {key == OverlayKey::kEnter && applyEnabled, key == OverlayKey::kEscape};
}

OverlayCommands PolledCommands(bool overlayVisible, bool enterDown, bool escDown) {
  if (!overlayVisible) return {};
  return {enterDown, escDown};
}

}  // namespace tessellum
