// Text in the composed picture: its background box, then its glyphs' coverage in the text's
// colour. The coverage comes from the system through a port, rendered for the lines our layout
// found, so the screen and the saved file show the same glyphs pixel for pixel.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "editor/object.h"
#include "editor/text_layout.h"
#include "image/image.h"
#include "image/rect.h"

namespace tessellum {

// How much of each pixel the glyphs cover, 0 to 255, row by row.
struct GlyphCoverage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> values;
};

// Port: the system's glyphs, measured and rendered with grayscale anti-aliasing.
class TextGlyphs : public TextMeasure {
 public:
  // `lines` drawn from the left, line i's top at i line heights, into a width x height coverage.
  virtual std::shared_ptr<const GlyphCoverage> Render(const TextFont& font, const std::vector<std::wstring>& lines,
                                                      int width, int height) const = 0;
};

// White or black, whichever reads better on `colour`.
Colour ContrastingColour(Colour colour);

// Draws `text` in `colour` into the 32-bit `target`, whose (0, 0) is picture point `origin`.
// Without glyphs only the background is drawn.
void DrawText(const Text& text, Colour colour, Image& target, Point origin, const TextGlyphs* glyphs);

}  // namespace tessellum
