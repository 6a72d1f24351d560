/*
 * Converts between kept pixels, which are inclusive, and Rect, whose right and bottom lie one past
 * the last pixel, clamping new positions to the picture.
 */
#include "editor/crop.h"

#include <algorithm>
#include <cmath>

namespace tessellum {
namespace {

// `high` is exclusive and must exceed `low`, or the clamp has no valid range.
int Pixel(double at, int low, int high) { return std::clamp(static_cast<int>(std::lround(at)), low, high - 1); }

}  // namespace

BoundsF CropCorners(const Rect& crop) {
  return {static_cast<double>(crop.left), static_cast<double>(crop.top), crop.right - 1.0, crop.bottom - 1.0};
}

Rect CropBetween(PointF a, PointF b, const Rect& picture) {
  const int x0 = Pixel(a.x, picture.left, picture.right), x1 = Pixel(b.x, picture.left, picture.right);
  const int y0 = Pixel(a.y, picture.top, picture.bottom), y1 = Pixel(b.y, picture.top, picture.bottom);
  // Pixels 7 and 3 give 3 to 8; the same pixel twice gives a width of 1.
  return {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1) + 1, std::max(y0, y1) + 1};
}

Rect CropMoved(const Rect& crop, int dx, int dy, const Rect& picture) {
  // The inner max keeps the clamp's range valid when the crop is wider than the picture.
  const int left = std::clamp(crop.left + dx, picture.left, std::max(picture.left, picture.right - crop.Width()));
  const int top = std::clamp(crop.top + dy, picture.top, std::max(picture.top, picture.bottom - crop.Height()));
  return {left, top, left + crop.Width(), top + crop.Height()};
}

Rect CropAfterKey(const Rect& crop, int dx, int dy, bool edge, const Rect& picture) {
  if (!edge) return CropMoved(crop, dx, dy, picture);
  Rect after = crop;
  after.right = std::clamp(crop.right + dx, crop.left + 1, picture.right);
  after.bottom = std::clamp(crop.bottom + dy, crop.top + 1, picture.bottom);
  return after;
}

}  // namespace tessellum
