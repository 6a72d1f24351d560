/*
 * Measures and renders text with GDI through one memory DC, made at first use, in which the last
 * font asked for stays selected. Measuring and rendering both get the DC from Selected, which also
 * refreshes the line height, so that call must come before `lineHeight_` is read. Finished
 * renderings are kept in a list searched by key. The const methods change this shared state
 * without a lock, so calls must not overlap.
 */
#include "editor/win32/text_glyphs.h"

#include <algorithm>
#include <cstring>

namespace tessellum {
namespace {

// Enough for the texts of a picture and the states of the one being typed.
constexpr std::size_t kKeptRenderings = 64;

// Bold Arial at 20 with the line "Hi" in 100 by 40 gives "Arial", the separator, "20b-100x40", a
// line break and "Hi". The break before each line keeps {"ab"} apart from {"a", "b"}.
std::wstring Key(const TextFont& font, const std::vector<std::wstring>& lines, int width, int height) {
  std::wstring key = font.face + L'\x1F' + std::to_wstring(font.size) + (font.bold ? L'b' : L'-') +
                     (font.italic ? L'i' : L'-') + std::to_wstring(width) + L'x' + std::to_wstring(height);
  for (const std::wstring& line : lines) key += L'\n' + line;
  return key;
}

}  // namespace

GdiTextGlyphs::~GdiTextGlyphs() {
  if (dc_) {
    // A font must not be deleted while a DC has it selected, so the DC's first font goes back in
    // before `font_` is deleted.
    if (oldFont_) SelectObject(dc_, oldFont_);
    DeleteDC(dc_);
  }
  if (font_) DeleteObject(font_);
}

HDC GdiTextGlyphs::Selected(const TextFont& font) const {
  if (!dc_) dc_ = CreateCompatibleDC(nullptr);
  if (font_ && font == selected_) return dc_;
  LOGFONTW description{};
  description.lfHeight = -font.size;  // the em height, in pixels
  description.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
  description.lfItalic = font.italic;
  description.lfCharSet = DEFAULT_CHARSET;
  description.lfOutPrecision = OUT_TT_PRECIS;
  // Gray levels only: the coverage is painted in any colour over any picture, where ClearType's
  // coloured fringes would be wrong.
  description.lfQuality = ANTIALIASED_QUALITY;
  // At most 31 characters are copied into the zeroed structure, so the name stays terminated.
  wcsncpy(description.lfFaceName, font.face.c_str(), LF_FACESIZE - 1);
  HFONT made = CreateFontIndirectW(&description);
  if (!made) return dc_;
  HGDIOBJ previous = SelectObject(dc_, made);
  // Only the first font replaced is the DC's own; later ones are ours and are deleted once the new
  // one is selected.
  if (!oldFont_) oldFont_ = previous;
  if (font_) DeleteObject(font_);
  font_ = made;
  selected_ = font;
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc_, &metrics);
  lineHeight_ = std::max<int>(1, metrics.tmHeight);
  return dc_;
}

double GdiTextGlyphs::Width(const TextFont& font, std::wstring_view run) const {
  if (run.empty()) return 0;
  SIZE size{};
  GetTextExtentPoint32W(Selected(font), run.data(), static_cast<int>(run.size()), &size);
  return size.cx;
}

double GdiTextGlyphs::LineHeight(const TextFont& font) const {
  Selected(font);
  return lineHeight_;
}

std::shared_ptr<const GlyphCoverage> GdiTextGlyphs::Render(const TextFont& font, const std::vector<std::wstring>& lines,
                                                           int width, int height) const {
  const std::wstring key = Key(font, lines, width, height);
  for (auto i = cache_.begin(); i != cache_.end(); ++i) {
    if (i->first != key) continue;
    // Moves the entry to the front without copying it, so the one dropped at the back is the
    // longest unused.
    cache_.splice(cache_.begin(), cache_, i);
    return cache_.front().second;
  }
  if (width <= 0 || height <= 0) return nullptr;
  HDC dc = Selected(font);
  BITMAPINFO info{};
  // The negative height puts the top row first. Rows of 32-bit pixels have no padding: at width
  // 100, pixel (3, 2) is number 203, at byte 812.
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB};
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!bitmap) return nullptr;
  HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
  PatBlt(dc, 0, 0, width, height, BLACKNESS);
  SetTextColor(dc, RGB(255, 255, 255));
  SetBkMode(dc, TRANSPARENT);
  SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!lines[i].empty()) {
      TextOutW(dc, 0, static_cast<int>(i) * lineHeight_, lines[i].c_str(), static_cast<int>(lines[i].size()));
    }
  }
  // GDI may still hold drawing calls in its batch; they must be carried out before the bits are
  // read directly.
  GdiFlush();
  auto coverage = std::make_shared<GlyphCoverage>();
  coverage->width = width;
  coverage->height = height;
  coverage->values.resize(static_cast<std::size_t>(width) * height);
  const auto* pixels = static_cast<const std::uint8_t*>(bits);
  for (std::size_t i = 0; i < coverage->values.size(); ++i) {
    // White on black: every channel is the coverage; the brightest one is kept against rounding.
    const std::uint8_t* p = pixels + i * 4;
    coverage->values[i] = std::max({p[0], p[1], p[2]});
  }
  SelectObject(dc, oldBitmap);
  DeleteObject(bitmap);
  cache_.emplace_front(key, coverage);
  // Dropping an entry gives up only the cache's share; a caller that holds the coverage keeps it.
  if (cache_.size() > kKeptRenderings) cache_.pop_back();
  return coverage;
}

}  // namespace tessellum
