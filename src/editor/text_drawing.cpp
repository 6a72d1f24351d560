#include "editor/text_drawing.h"

#include <algorithm>
#include <cmath>

namespace tessellum {
namespace {

// Blends `colour` at alpha (0 to 255) into one BGRA pixel.
void Blend(std::uint8_t* pixel, Colour colour, int alpha) {
  const int c[3] = {colour.blue, colour.green, colour.red};
  for (int k = 0; k < 3; ++k) pixel[k] = static_cast<std::uint8_t>((pixel[k] * (255 - alpha) + c[k] * alpha + 127) / 255);
}

}  // namespace

Colour ContrastingColour(Colour c) {
  // Perceived lightness (Rec. 601 weights): light colours take black.
  const int light = 299 * c.red + 587 * c.green + 114 * c.blue;
  return light > 150'000 ? Colour{0, 0, 0} : Colour{255, 255, 255};
}

void DrawText(const Text& text, Colour colour, Image& target, Point origin, const TextGlyphs* glyphs) {
  Colour ink = colour;
  if (text.background != Fill::kNone) {
    const PixelBox b = BackgroundPixels(text);
    const int alpha = text.background == Fill::kHalf ? 128 : 255;
    const int x0 = std::max(0, b.left - origin.x), x1 = std::min(target.Width(), b.left + b.width - origin.x);
    const int y0 = std::max(0, b.top - origin.y), y1 = std::min(target.Height(), b.top + b.height - origin.y);
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) Blend(target.Row(y) + x * 4, colour, alpha);
    }
    ink = ContrastingColour(colour);
  }
  if (!glyphs || text.text.empty()) return;
  const PixelBox box = TextPixels(text);
  if (box.width <= 0 || box.height <= 0) return;
  std::vector<std::wstring> lines;
  for (const TextLine& line : LayOutLines(text.text, text.font, text.width, *glyphs)) {
    lines.push_back(text.text.substr(line.start, line.end - line.start));
  }
  // Only as far as the lines reach (with room for a slanted last letter), not the whole of a
  // large dragged box: what is typed into it is rendered again at each character.
  const int width = std::min(box.width, static_cast<int>(std::ceil(text.laidOutWidth)) + text.font.size / 2);
  const int height = std::min(box.height, static_cast<int>(std::ceil(text.laidOutHeight)));
  if (width <= 0 || height <= 0) return;
  const std::shared_ptr<const GlyphCoverage> coverage = glyphs->Render(text.font, lines, width, height);
  if (!coverage) return;
  const int left = box.left - origin.x, top = box.top - origin.y;
  const int x0 = std::max(0, -left), x1 = std::min(coverage->width, target.Width() - left);
  const int y0 = std::max(0, -top), y1 = std::min(coverage->height, target.Height() - top);
  for (int y = y0; y < y1; ++y) {
    const std::uint8_t* in = coverage->values.data() + static_cast<std::size_t>(y) * coverage->width;
    std::uint8_t* out = target.Row(top + y);
    for (int x = x0; x < x1; ++x) {
      if (in[x] != 0) Blend(out + (left + x) * 4, ink, in[x]);
    }
  }
}

}  // namespace tessellum
