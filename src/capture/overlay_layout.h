// Where the overlay draws its marks: the handles, the size label beside the selection and the
// loupe beside the pointer, each on one monitor and sized by its DPI; their texts; the dimming.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "capture/monitors.h"
#include "image/rect.h"

namespace tessellum {

struct Size {
  int width = 0;
  int height = 0;
  bool operator==(const Size&) const = default;
};

// `pixels` at 96 DPI, at `dpi`, rounded.
int AtDpi(int pixels, int dpi);

// The loupe shows this many screen pixels each way, the pointer's in the middle.
inline constexpr int kLoupeCells = 15;
// The side of one magnified pixel at `dpi`: 8 at 96 DPI.
int LoupeCellSide(int dpi);
// The screen pixels the loupe magnifies around `pointer` (parts past the screen show black).
Rect LoupeSource(Point pointer);

// The loupe's box (the magnifier and its text under it) of size `box`: right of and below the
// pointer, on the other side of it near `monitor`'s right or bottom edge, kept inside `monitor`;
// never over the pointer's pixel on a monitor wider and higher than twice the box and the gaps.
Rect PlaceLoupe(Point pointer, Size box, const Rect& monitor, int dpi);

// The size label of size `box` for `selection`: above its top-left corner, below it near the
// monitor's top, inside the selection when neither fits, always inside the monitor that holds most
// of the selection.
Rect PlaceLabel(const Rect& selection, Size box, std::span<const Monitor> monitors, int dpi);

// The label's text: the size as `W × H` and the top-left corner in virtual-screen pixels.
std::string LabelText(const Rect& selectionOnDesktop);
// The loupe's texts: the pointer's position and its pixel as `R, G, B` and `#RRGGBB`.
std::string PositionText(Point pointerOnDesktop);
std::string ColourText(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
std::string HexColourText(std::uint8_t red, std::uint8_t green, std::uint8_t blue);

// The outline, one pixel outside the selection, so that every selected pixel stays in view.
Rect OutlineOf(const Rect& selection);
// The eight square handles, centred on the outline's corners and the middles of its sides: top-left,
// top, top-right, right, bottom-right, bottom, bottom-left, left.
std::array<Rect, 8> HandlesOf(const Rect& selection, int dpi);

// A colour channel dimmed to about half its brightness.
constexpr std::uint8_t Dimmed(std::uint8_t channel) { return static_cast<std::uint8_t>(channel >> 1); }
// Every channel of 32-bit pixels dimmed, from `from` into `to` (of the same size, or the same span).
void DimPixels(std::span<const std::uint32_t> from, std::span<std::uint32_t> to);

}  // namespace tessellum
