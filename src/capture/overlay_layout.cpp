#include "capture/overlay_layout.h"

#include <algorithm>
#include <cstdio>

namespace tessellum {

namespace {

// The loupe's distance from the pointer, clear of the arrow's tip, and the label's from the outline.
constexpr int kLoupeGap = 20;
constexpr int kLabelGap = 4;
constexpr int kHandleSide = 7;

// `start` of a span of `length` moved as little as needed into [low, high).
int Inside(int start, int length, int low, int high) { return std::max(low, std::min(start, high - length)); }

}  // namespace

int AtDpi(int pixels, int dpi) { return (pixels * dpi + 48) / 96; }

int LoupeCellSide(int dpi) { return std::max(1, AtDpi(8, dpi)); }

Rect LoupeSource(Point pointer) {
  const int half = kLoupeCells / 2;
  return {pointer.x - half, pointer.y - half, pointer.x + half + 1, pointer.y + half + 1};
}

Rect PlaceLoupe(Point pointer, Size box, const Rect& monitor, int dpi) {
  const int gap = AtDpi(kLoupeGap, dpi);
  int left = pointer.x + gap;
  if (left + box.width > monitor.right) left = pointer.x - gap - box.width + 1;
  int top = pointer.y + gap;
  if (top + box.height > monitor.bottom) top = pointer.y - gap - box.height + 1;
  left = Inside(left, box.width, monitor.left, monitor.right);
  top = Inside(top, box.height, monitor.top, monitor.bottom);
  return {left, top, left + box.width, top + box.height};
}

Rect PlaceLabel(const Rect& selection, Size box, std::span<const Monitor> monitors, int dpi) {
  const Monitor* monitor = MonitorOf(monitors, selection);
  const Rect screen = monitor ? monitor->bounds : selection;
  const int gap = AtDpi(kLabelGap, dpi);
  // Beyond the outline, which lies one pixel outside the selection.
  int top = selection.top - 1 - gap - box.height;
  if (top < screen.top) top = selection.bottom + 1 + gap;
  if (top + box.height > screen.bottom) top = selection.top + gap;
  const int left = Inside(selection.left, box.width, screen.left, screen.right);
  top = Inside(top, box.height, screen.top, screen.bottom);
  return {left, top, left + box.width, top + box.height};
}

std::string LabelText(const Rect& selection) {
  char text[96];
  std::snprintf(text, sizeof text, "%d \xC3\x97 %d   (%d, %d)", selection.Width(), selection.Height(),
                selection.left, selection.top);
  return text;
}

std::string PositionText(Point pointer) {
  char text[48];
  std::snprintf(text, sizeof text, "%d, %d", pointer.x, pointer.y);
  return text;
}

std::string ColourText(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  char text[32];
  std::snprintf(text, sizeof text, "%u, %u, %u", unsigned{red}, unsigned{green}, unsigned{blue});
  return text;
}

std::string HexColourText(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  char text[16];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", unsigned{red}, unsigned{green}, unsigned{blue});
  return text;
}

Rect OutlineOf(const Rect& selection) {
  return {selection.left - 1, selection.top - 1, selection.right + 1, selection.bottom + 1};
}

std::array<Rect, 8> HandlesOf(const Rect& selection, int dpi) {
  const int side = std::max(3, AtDpi(kHandleSide, dpi));
  const Rect outline = OutlineOf(selection);
  // The outline's own pixels: its last column and row are right - 1 and bottom - 1.
  const int xs[] = {outline.left, (outline.left + outline.right - 1) / 2, outline.right - 1};
  const int ys[] = {outline.top, (outline.top + outline.bottom - 1) / 2, outline.bottom - 1};
  auto at = [side](int x, int y) {
    const int left = x - side / 2;
    const int top = y - side / 2;
    return Rect{left, top, left + side, top + side};
  };
  return {at(xs[0], ys[0]), at(xs[1], ys[0]), at(xs[2], ys[0]), at(xs[2], ys[1]),
          at(xs[2], ys[2]), at(xs[1], ys[2]), at(xs[0], ys[2]), at(xs[0], ys[1])};
}

void DimPixels(std::span<const std::uint32_t> from, std::span<std::uint32_t> to) {
  // Each byte halved at once: the shift's carry into the next byte is masked off.
  const std::size_t count = std::min(from.size(), to.size());
  for (std::size_t i = 0; i < count; ++i) to[i] = (from[i] >> 1) & 0x7F7F7F7Fu;
}

}  // namespace tessellum
