/*
 * Tries the two rectangles in turn; a visible frame wholly off the screen gives an empty result,
 * with no fallback to windowRect.
 */
#include "capture/window_frame.h"

namespace tessellum {

Rect WindowShotRect(const std::optional<Rect>& visibleFrame, const std::optional<Rect>& windowRect,
                    const Rect& virtualScreen) {
  if (visibleFrame && !visibleFrame->Empty()) return Intersection(*visibleFrame, virtualScreen);
  if (windowRect && !windowRect->Empty()) return Intersection(*windowRect, virtualScreen);
  return {};
}

}  // namespace tessellum
