// The viewer window's geometry: where it opens for a picture, and the bounds it keeps while it
// switches to a borderless full-screen view and back.
#pragma once

#include <optional>

#include "capture/screen.h"

namespace tessellum {

// What the border and caption of the bordered window add to its client size.
struct FrameExtent {
  int width = 0;
  int height = 0;
};

class ViewerLayout {
 public:
  // The bounds of the bordered window for a picture: the client as large as the picture where the
  // whole window then fits into the work area, else that side as long as the work area; centred
  // in the work area. Leaves full screen.
  Rect ShowPicture(int pictureWidth, int pictureHeight, const Rect& workArea, FrameExtent frame);

  bool FullScreen() const { return fullScreen_; }
  const Rect& NormalBounds() const { return normal_; }

  // The bordered window moved or changed size (by ShowPicture or by hand): those are its normal bounds,
  // unless the window is full screen or on its way there or back.
  void Resized(const Rect& bounds);

  // Fullscreen: remembers the bordered bounds and gives the whole screen; nothing when already so.
  std::optional<Rect> EnterFullScreen(const Rect& current, const Rect& screen);

  // View normal: the bounds to restore, nothing when not full screen. The full-screen state lasts
  // until Restored(), so that the sizes passed through on the way back are not taken as normal.
  std::optional<Rect> BoundsToRestore() const;
  void Restored() { fullScreen_ = false; }

 private:
  bool fullScreen_ = false;
  Rect normal_{};
};

}  // namespace tessellum
