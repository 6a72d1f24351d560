// The rules of a pin, a picture held above every window: where it opens, the steps of its zoom and
// of its opacity, and the zoom about the pointer that keeps the pixel under it in place.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "capture/monitors.h"
#include "image/rect.h"

namespace tessellum {

inline constexpr int kPinMinimumZoom = 10;
inline constexpr int kPinMaximumZoom = 400;
inline constexpr int kPinMinimumOpacity = 20;
inline constexpr int kPinMaximumOpacity = 100;
inline constexpr int kPinOpacityStep = 10;
// The frame that tells a pin from the screen lies outside the picture, so that the picture's
// pixels stay where they were taken.
inline constexpr int kPinFrame = 1;

// The zoom (in percent) after `notches` turns of the wheel (positive: larger), one step of the zoom
// list each, held within 10 % to 400 %. A zoom between steps goes to the next step that way.
int PinZoomAfterWheel(int zoom, int notches);

// The side of a picture shown at `zoom` percent, rounded to the nearest pixel, never below one.
int PinZoomedSide(int side, int zoom);

// Where the picture shown at `shown` (at `fromZoom`) lies at `toZoom`: the picture's point under
// `pointer` stays under it.
Rect PinZoomAbout(const Rect& shown, int fromZoom, int toZoom, Point pointer, int pictureWidth, int pictureHeight);

// The opacity (in percent) after `notches` turns of the wheel (positive: more opaque), 10 points
// each, held within 20 % to 100 %.
int PinOpacityAfterWheel(int opacity, int notches);
// The alpha of a layered window for an opacity in percent.
std::uint8_t PinAlpha(int opacity);

// Where a new pin shows its picture at 100 %: at `taken`, the place of an area's shot, else centred
// on the work area of the monitor under `pointer`; either way moved, as little as needed, into the
// desktop (its top-left corner kept in it when the picture is larger).
Rect PinPlace(int pictureWidth, int pictureHeight, const std::optional<Rect>& taken,
              std::span<const Monitor> monitors, Point pointer);

// The pin's window around the picture at `picture`: the picture with its frame.
Rect PinWindowRect(const Rect& picture);

}  // namespace tessellum
