/*
 * Works out a pin's geometry, zoom and opacity as plain arithmetic, with no state kept and no
 * window touched. The caller passes in the current values and stores what comes back. Zoomed sizes
 * are computed from the unscaled picture's sides, so their rounding does not build up over
 * repeated steps.
 */
#include "pin/pin_layout.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tessellum {

namespace {

// Finer steps near 100 %, where a pin is mostly looked at.
constexpr std::array<int, 18> kZoomSteps = {10, 15, 20, 25, 33, 50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250, 300, 400};

int Round(double value) { return static_cast<int>(std::lround(value)); }

// Moves `rect` into `bounds` as little as needed; its top-left corner stays in when it is larger.
Rect KeepInside(Rect rect, const Rect& bounds) {
  const auto shift = [](int low, int high, int lowBound, int highBound) {
    int by = high > highBound ? highBound - high : 0;
    // Checked second so that the low edge wins: 0 to 120 within 0 to 100 first gives -20, then 0.
    if (low + by < lowBound) by = lowBound - low;
    return by;
  };
  const int dx = shift(rect.left, rect.right, bounds.left, bounds.right);
  const int dy = shift(rect.top, rect.bottom, bounds.top, bounds.bottom);
  return {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

}  // namespace

int PinZoomAfterWheel(int zoom, int notches) {
  zoom = std::clamp(zoom, kPinMinimumZoom, kPinMaximumZoom);
  for (; notches > 0; --notches) {
    // The first step strictly above: both 100 and 105 go to 110.
    const auto next = std::upper_bound(kZoomSteps.begin(), kZoomSteps.end(), zoom);
    zoom = next == kZoomSteps.end() ? kPinMaximumZoom : *next;
  }
  for (; notches < 0; ++notches) {
    // The step before the first one not below zoom is strictly smaller: 105 goes to 100, and 100
    // to 90.
    const auto next = std::lower_bound(kZoomSteps.begin(), kZoomSteps.end(), zoom);
    zoom = next == kZoomSteps.begin() ? kPinMinimumZoom : *(next - 1);
  }
  return zoom;
}

int PinZoomedSide(int side, int zoom) { return std::max(1, Round(side * zoom / 100.0)); }

Rect PinZoomAbout(const Rect& shown, int fromZoom, int toZoom, Point pointer, int pictureWidth, int pictureHeight) {
  // fromZoom must not be zero. From 100 to 200 with the left edge at 100 and the pointer at 150,
  // the distance of 50 doubles and the new left edge is 50.
  const double scale = static_cast<double>(toZoom) / fromZoom;
  const int left = pointer.x - Round((pointer.x - shown.left) * scale);
  const int top = pointer.y - Round((pointer.y - shown.top) * scale);
  return {left, top, left + PinZoomedSide(pictureWidth, toZoom), top + PinZoomedSide(pictureHeight, toZoom)};
}

int PinOpacityAfterWheel(int opacity, int notches) {
  return std::clamp(opacity + notches * kPinOpacityStep, kPinMinimumOpacity, kPinMaximumOpacity);
}

std::uint8_t PinAlpha(int opacity) {
  // 20 % becomes 51 and 100 % becomes 255; the clamp keeps the result within a byte.
  return static_cast<std::uint8_t>(Round(std::clamp(opacity, 0, 100) * 255 / 100.0));
}

Rect PinPlace(int pictureWidth, int pictureHeight, const std::optional<Rect>& taken,
              std::span<const Monitor> monitors, Point pointer) {
  Rect place{0, 0, pictureWidth, pictureHeight};
  if (taken) {
    place = {taken->left, taken->top, taken->left + pictureWidth, taken->top + pictureHeight};
  } else if (const Monitor* monitor = MonitorAt(monitors, pointer)) {
    const Rect& work = monitor->workArea;
    const int left = work.left + (work.Width() - pictureWidth) / 2;
    const int top = work.top + (work.Height() - pictureHeight) / 2;
    place = {left, top, left + pictureWidth, top + pictureHeight};
  }
  const Rect desktop = BoundsOfAll(monitors);
  // With an empty desktop there is nothing to fit into, and KeepInside would drag the pin to its
  // corner.
  return desktop.Empty() ? place : KeepInside(place, desktop);
}

Rect PinWindowRect(const Rect& picture) {
  return {picture.left - kPinFrame, picture.top - kPinFrame, picture.right + kPinFrame, picture.bottom + kPinFrame};
}

}  // namespace tessellum
