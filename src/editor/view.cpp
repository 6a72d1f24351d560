/*
 * Holds the zoom and the picture's origin on the canvas. Every change of canvas, zoom or scroll
 * ends in Clamp, which places each axis on its own, so callers may pass offsets that go too far.
 */
#include "editor/view.h"

#include <algorithm>
#include <cmath>

namespace tessellum {
namespace {

// A picture smaller than the canvas is centred; a larger one never leaves a gap at either side.
double Placed(double origin, int canvas, double picture) {
  if (picture <= canvas) return std::floor((canvas - picture) / 2);  // whole pixels at 100 %
  return std::clamp(origin, canvas - picture, 0.0);
}

}  // namespace

void EditorView::SetCanvas(int width, int height) {
  canvasWidth_ = std::max(width, 1);
  canvasHeight_ = std::max(height, 1);
  Clamp();
}

void EditorView::Fit() {
  const double fitted = std::min({1.0, static_cast<double>(canvasWidth_) / std::max(width_, 1),
                                  static_cast<double>(canvasHeight_) / std::max(height_, 1)});
  zoom_ = std::clamp(fitted, kMinimumZoom, kMaximumZoom);
  originX_ = originY_ = 0;
  Clamp();
}

void EditorView::ZoomAbout(double zoom, double x, double y) {
  zoom = std::clamp(zoom, kMinimumZoom, kMaximumZoom);
  x += 0.5;  // the pixel's centre
  y += 0.5;
  // The origin must move before zoom_ is replaced, since the ratio needs the old one. With origin
  // 0 and x = 100 after the half, going from 1 to 2 gives -100, and 100 * 2 - 100 is 100 again.
  originX_ = x - (x - originX_) * zoom / zoom_;
  originY_ = y - (y - originY_) * zoom / zoom_;
  zoom_ = zoom;
  Clamp();
}

void EditorView::Scroll(double dx, double dy) {
  originX_ += dx;
  originY_ += dy;
  Clamp();
}

PointF EditorView::ToPicture(int x, int y) const {
  return {(x + 0.5 - originX_) / zoom_ - 0.5, (y + 0.5 - originY_) / zoom_ - 0.5};
}

void EditorView::Clamp() {
  originX_ = Placed(originX_, canvasWidth_, width_ * zoom_);
  originY_ = Placed(originY_, canvasHeight_, height_ * zoom_);
}

}  // namespace tessellum
