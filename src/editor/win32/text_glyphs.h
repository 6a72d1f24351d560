// The system's glyphs for the editor's text: widths measured and coverage rendered by GDI with
// grayscale anti-aliasing (white on black into a 32-bit DIB), the same pixels for the screen and
// the saved file. Renderings are kept by what they show (font, lines, size), not by where, so a
// text being dragged is never rendered again.
#pragma once

#include <windows.h>

#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "editor/text_drawing.h"

namespace tessellum {

class GdiTextGlyphs : public TextGlyphs {
 public:
  GdiTextGlyphs() = default;
  GdiTextGlyphs(const GdiTextGlyphs&) = delete;
  GdiTextGlyphs& operator=(const GdiTextGlyphs&) = delete;
  ~GdiTextGlyphs() override;

  double Width(const TextFont& font, std::wstring_view run) const override;
  double LineHeight(const TextFont& font) const override;
  std::shared_ptr<const GlyphCoverage> Render(const TextFont& font, const std::vector<std::wstring>& lines, int width,
                                              int height) const override;

 private:
  // The memory DC with `font` selected.
  HDC Selected(const TextFont& font) const;

  mutable HDC dc_ = nullptr;
  mutable HFONT font_ = nullptr;
  mutable HGDIOBJ oldFont_ = nullptr;
  mutable TextFont selected_;
  mutable int lineHeight_ = 0;
  // The latest renderings, the most recent first.
  mutable std::list<std::pair<std::wstring, std::shared_ptr<const GlyphCoverage>>> cache_;
};

}  // namespace tessellum
