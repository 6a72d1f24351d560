// A series that skips unchanged shots keeps the last frame it wrote, as captured (before the
// inscription, so that a moving time stamp is no change), and compares each new capture with it
// row by row. One earlier frame, no more, is kept.
#pragma once

#include "image/image.h"
#include "settings/settings.h"

namespace tessellum {

class UnchangedFrames {
 public:
  // A new series has written nothing yet: its first shot is always written.
  void Forget() { last_ = Image(); }

  // Whether the capture `frame` of a series that skips unchanged shots repeats the frame the
  // series wrote last, exactly, and so is dropped. A frame that goes on to be written becomes the
  // one the next capture is compared with. Outside such a series nothing is skipped or kept.
  bool Skip(const Settings& settings, const Image& frame);

 private:
  // Makes `frame` the kept one; its rows below the first `sameRows` (in memory order) differ.
  void Keep(const Image& frame, int sameRows);

  Image last_;
};

}  // namespace tessellum
