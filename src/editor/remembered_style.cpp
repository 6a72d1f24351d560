/*
 * Packs a style into three integer settings and unpacks it again; reading clamps width and fill
 * into range, while writing stores them as given.
 */
#include "editor/remembered_style.h"

#include <algorithm>
#include <cstdint>

namespace tessellum {

Style RememberedStyle(const Settings& settings) {
  // Stored as the system stores a colour: 0x00BBGGRR.
  const auto part = [&](int shift) { return static_cast<std::uint8_t>((settings.EditorColour >> shift) & 0xFF); };
  Style style;
  style.colour = {part(0), part(8), part(16)};
  style.width = std::clamp(settings.EditorLineWidth, kMinimumWidth, kMaximumWidth);
  // Clamped as a number before the cast: a stored 7 gives kHalf, -1 gives kNone.
  style.fill = static_cast<Fill>(std::clamp(settings.EditorFill, 0, static_cast<int>(Fill::kHalf)));
  return style;
}

void RememberStyle(const Style& style, Settings& settings) {
  settings.EditorColour = style.colour.red | style.colour.green << 8 | style.colour.blue << 16;
  settings.EditorLineWidth = style.width;
  settings.EditorFill = static_cast<int>(style.fill);
}

}  // namespace tessellum
