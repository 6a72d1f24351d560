// Glyphs of a fixed-pitch make-believe font: each character (a surrogate pair is one) is half the
// font's size wide, a line four pixels taller than the size; a character's glyph covers its whole
// cell fully, except its first column and the line's first two rows, so that its place is seen.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "editor/text_drawing.h"

namespace tessellum {

class FakeTextGlyphs : public TextGlyphs {
 public:
  static int Characters(std::wstring_view run) {
    int count = 0;
    for (wchar_t c : run) count += c < 0xDC00 || c > 0xDFFF;
    return count;
  }
  double Width(const TextFont& font, std::wstring_view run) const override {
    return Characters(run) * font.size / 2.0;
  }
  double LineHeight(const TextFont& font) const override { return font.size + 4; }
  std::shared_ptr<const GlyphCoverage> Render(const TextFont& font, const std::vector<std::wstring>& lines, int width,
                                              int height) const override {
    ++renders;
    auto coverage = std::make_shared<GlyphCoverage>();
    coverage->width = width;
    coverage->height = height;
    coverage->values.assign(static_cast<std::size_t>(width) * height, 0);
    const int cell = font.size / 2, lineHeight = font.size + 4;
    for (std::size_t line = 0; line < lines.size(); ++line) {
      int glyphs = 0;
      for (wchar_t c : lines[line]) {
        if (c >= 0xDC00 && c <= 0xDFFF) continue;
        const int index = glyphs++;
        if (c == L' ') continue;
        for (int y = static_cast<int>(line) * lineHeight + 2; y < static_cast<int>(line + 1) * lineHeight && y < height; ++y) {
          for (int x = index * cell + 1; x < (index + 1) * cell && x < width; ++x) {
            coverage->values[static_cast<std::size_t>(y) * width + x] = 255;
          }
        }
      }
    }
    return coverage;
  }
  mutable int renders = 0;
};

}  // namespace tessellum
