// How the editor's window shows the picture: the zoom and where the picture lies in the canvas,
// fitted at first (never past 100 %), zoomed about a point, scrolled; and the way back from a
// canvas pixel to a picture point. Canvas = origin + picture * zoom, a pixel spanning one unit.
#pragma once

#include "editor/object.h"

namespace tessellum {

constexpr double kMinimumZoom = 0.1;
constexpr double kMaximumZoom = 16;
// One notch of Ctrl+wheel.
constexpr double kZoomStep = 1.25;

class EditorView {
 public:
  EditorView(int pictureWidth, int pictureHeight) : width_(pictureWidth), height_(pictureHeight) {}

  // The canvas was made or resized: the picture stays where it was, kept in reach.
  void SetCanvas(int width, int height);
  // The whole picture in the canvas, never enlarged past 100 %.
  void Fit();
  // `zoom` (kept to 10 %..1600 %) with the picture point under canvas pixel (x, y) staying there.
  void ZoomAbout(double zoom, double x, double y);
  // The picture moved by (dx, dy) canvas pixels, as far as there is picture to show.
  void Scroll(double dx, double dy);

  double Zoom() const { return zoom_; }
  double OriginX() const { return originX_; }
  double OriginY() const { return originY_; }
  // The picture point under the centre of canvas pixel (x, y).
  PointF ToPicture(int x, int y) const;

 private:
  void Clamp();

  int width_;
  int height_;
  int canvasWidth_ = 1;
  int canvasHeight_ = 1;
  double zoom_ = 1;
  double originX_ = 0;
  double originY_ = 0;
};

}  // namespace tessellum
