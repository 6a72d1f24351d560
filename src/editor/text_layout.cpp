/*
 * Cuts a text at its '\n' characters, wraps each piece to the box's width, and derives the text's
 * stored size and its pixel boxes. LayOutLines hands the paragraphs one by one to WrapParagraph,
 * which appends to one shared list, so the lines come out in text order. LaidOut must run again
 * after a change of text, font or width, because TextPixels and BackgroundPixels take no measure
 * and work from the text alone.
 */
#include "editor/text_layout.h"

#include <algorithm>
#include <cmath>

namespace tessellum {
namespace {

bool HighSurrogate(wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool LowSurrogate(wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Lays out one paragraph (no line break in it), characters [start, end) of `text`.
void WrapParagraph(const std::wstring& text, std::size_t start, std::size_t end, const TextFont& font, double width,
                   const TextMeasure& measure, std::vector<TextLine>& lines) {
  // Trailing spaces are left out before measuring, so they can never push a line over the width; a
  // run of spaces alone measures as an empty run.
  const auto measured = [&](std::size_t from, std::size_t to) {
    while (to > from && text[to - 1] == L' ') --to;  // spaces at a line's end hang
    return measure.Width(font, std::wstring_view(text).substr(from, to - from));
  };
  if (width <= 0) {
    lines.push_back({start, end, measured(start, end)});
    return;
  }
  std::size_t lineStart = start;
  while (true) {
    if (measured(lineStart, end) <= width) {
      lines.push_back({lineStart, end, measured(lineStart, end)});
      return;
    }
    // The last break after a space that keeps the line within the width.
    std::size_t fits = lineStart;
    // Only the last space of a run is a candidate: in "a  b" index 1 is passed over and index 2
    // gives a break at 3, so both spaces stay on the upper line. Stopping at the first candidate
    // that is too wide relies on longer runs not being narrower.
    for (std::size_t i = lineStart; i < end; ++i) {
      if (text[i] != L' ' || (i + 1 < end && text[i + 1] == L' ')) continue;
      if (measured(lineStart, i + 1) > width) break;
      fits = i + 1;
    }
    if (fits == lineStart) {
      // A word longer than the box: as many characters as fit, one at least.
      fits = NextBoundary(text, lineStart);
      while (fits < end) {
        const std::size_t next = NextBoundary(text, fits);
        if (measured(lineStart, next) > width) break;
        fits = next;
      }
    }
    // Reached when the last character alone is wider than the box; going round again would add an
    // empty line.
    if (fits >= end) {
      lines.push_back({lineStart, end, measured(lineStart, end)});
      return;
    }
    lines.push_back({lineStart, fits, measured(lineStart, fits)});
    lineStart = fits;
  }
}

}  // namespace

std::size_t PreviousBoundary(const std::wstring& text, std::size_t index) {
  if (index == 0) return 0;
  --index;
  // With a pair at 3 and 4, index 5 goes to 3.
  if (index > 0 && LowSurrogate(text[index]) && HighSurrogate(text[index - 1])) --index;
  return index;
}

std::size_t NextBoundary(const std::wstring& text, std::size_t index) {
  if (index >= text.size()) return text.size();
  ++index;
  if (index < text.size() && LowSurrogate(text[index]) && HighSurrogate(text[index - 1])) ++index;
  return index;
}

std::vector<TextLine> LayOutLines(const std::wstring& text, const TextFont& font, double width,
                                  const TextMeasure& measure) {
  std::vector<TextLine> lines;
  std::size_t start = 0;
  while (true) {
    // A break at the very end opens one more empty line: "a\n" gives [0, 1) and [2, 2).
    const std::size_t br = text.find(L'\n', start);
    const std::size_t end = br == std::wstring::npos ? text.size() : br;
    WrapParagraph(text, start, end, font, width, measure, lines);
    if (br == std::wstring::npos) break;
    start = br + 1;
  }
  return lines;
}

Text LaidOut(Text text, const TextMeasure& measure) {
  const std::vector<TextLine> lines = LayOutLines(text.text, text.font, text.width, measure);
  double widest = 0;
  for (const TextLine& line : lines) widest = std::max(widest, line.width);
  text.laidOutWidth = std::ceil(widest);
  text.laidOutHeight = std::ceil(measure.LineHeight(text.font) * static_cast<double>(lines.size()));
  return text;
}

// A quarter of the size, at least 2: size 12 gives 3, size 4 gives 2.
int BackgroundMargin(int size) { return std::max(2, static_cast<int>(std::lround(size * 0.25))); }

PixelBox TextPixels(const Text& text) {
  const BoundsF b = GeometryBounds(text);
  return {static_cast<int>(std::lround(b.left)), static_cast<int>(std::lround(b.top)),
          static_cast<int>(std::ceil(b.right - b.left)), static_cast<int>(std::ceil(b.bottom - b.top))};
}

PixelBox BackgroundPixels(const Text& text) {
  const PixelBox box = TextPixels(text);
  return {box.left - text.margin, box.top - text.margin, box.width + 2 * text.margin, box.height + 2 * text.margin};
}

}  // namespace tessellum
