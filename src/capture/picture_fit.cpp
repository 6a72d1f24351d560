/*
 * Scales an oversized picture down by the side that limits it and centres the result in the box.
 */
#include "capture/picture_fit.h"

#include <algorithm>
#include <cstdint>

namespace tessellum {

Rect FitPicture(int pictureWidth, int pictureHeight, int boxWidth, int boxHeight) {
  int width = pictureWidth;
  int height = pictureHeight;
  if ((width > boxWidth || height > boxHeight) && width > 0 && height > 0) {
    // Compare the aspect ratios in integers: the side that overflows more sets the scale.
    const std::int64_t w = pictureWidth;
    const std::int64_t h = pictureHeight;
    // Cross-multiplied to avoid division: 1920 x 1080 in 372 x 256 compares 491520 with 401760, so
    // the width becomes 372 and the height 401760 / 1920 = 209.
    if (w * boxHeight >= h * boxWidth) {
      width = boxWidth;
      height = static_cast<int>(std::max<std::int64_t>(1, h * boxWidth / w));
    } else {
      height = boxHeight;
      width = static_cast<int>(std::max<std::int64_t>(1, w * boxHeight / h));
    }
  }
  const int left = (boxWidth - width) / 2;
  const int top = (boxHeight - height) / 2;
  return {left, top, left + width, top + height};
}

}  // namespace tessellum
