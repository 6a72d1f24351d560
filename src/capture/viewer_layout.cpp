#include "capture/viewer_layout.h"

namespace tessellum {

namespace {

// One side of the window: the picture and the frame where both fit into the work area.
int WindowSide(int picture, int frame, int workArea) {
  return picture + frame <= workArea ? picture + frame : workArea;
}

}  // namespace

Rect ViewerLayout::ShowPicture(int pictureWidth, int pictureHeight, const Rect& workArea,
                               FrameExtent frame) {
  fullScreen_ = false;
  const int width = WindowSide(pictureWidth, frame.width, workArea.Width());
  const int height = WindowSide(pictureHeight, frame.height, workArea.Height());
  // A full-screen shot fills the work area, so it lands at its corner.
  const int left = workArea.left + workArea.Width() / 2 - width / 2;
  const int top = workArea.top + workArea.Height() / 2 - height / 2;
  normal_ = {left, top, left + width, top + height};
  return normal_;
}

void ViewerLayout::Resized(const Rect& bounds) {
  if (!fullScreen_) normal_ = bounds;
}

std::optional<Rect> ViewerLayout::EnterFullScreen(const Rect& current, const Rect& screen) {
  if (fullScreen_) return std::nullopt;
  normal_ = current;
  fullScreen_ = true;
  return screen;
}

std::optional<Rect> ViewerLayout::BoundsToRestore() const {
  if (!fullScreen_) return std::nullopt;
  return normal_;
}

}  // namespace tessellum
