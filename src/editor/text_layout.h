// Our rules for laying text out in its box: lines break at the text's own line breaks and, in a
// box that wraps, after the last space that keeps a line within the box's width; a word longer
// than the box is cut between characters (never inside a surrogate pair). Widths come from a
// small port, so that the rules are the same whichever system measures the glyphs.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "editor/object.h"

namespace tessellum {

// Port: the widths of the system's glyphs.
class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  // The advance width of `run` (no line break in it) in `font`, in picture pixels.
  virtual double Width(const TextFont& font, std::wstring_view run) const = 0;
  // The distance from one line's top to the next one's.
  virtual double LineHeight(const TextFont& font) const = 0;
};

// One line of the laid-out text: characters [start, end) of it, spaces at a wrap included (they
// hang past the box and are not counted in `width`), the line break that ends it not.
struct TextLine {
  std::size_t start = 0;
  std::size_t end = 0;
  double width = 0;
  bool operator==(const TextLine&) const = default;
};

// The lines of `text` in a box that wraps at `width` (0: only at the text's own breaks). There is
// always one line at least; line i's top lies i line heights below the box's top.
std::vector<TextLine> LayOutLines(const std::wstring& text, const TextFont& font, double width,
                                  const TextMeasure& measure);

// `text` with its laid-out size found again (after a change of its text, font or width).
Text LaidOut(Text text, const TextMeasure& measure);

// The margin a background gets around the text at font size `size`.
int BackgroundMargin(int size);

// The picture pixels the box covers, left and top at the corner's nearest pixel, and those of its
// background (the box grown by the margin on every side).
struct PixelBox {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const PixelBox&) const = default;
};
PixelBox TextPixels(const Text& text);
PixelBox BackgroundPixels(const Text& text);

// The index of the character boundary before / after `index`, stepping over surrogate pairs whole.
std::size_t PreviousBoundary(const std::wstring& text, std::size_t index);
std::size_t NextBoundary(const std::wstring& text, std::size_t index);

}  // namespace tessellum
