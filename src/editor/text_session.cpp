/*
 * Turns keys and pointer positions into caret moves, and the caret and selection back into
 * rectangles, on lines laid out afresh at each call. The `shown` text must hold the same
 * characters as typing_, because caret indices are used on its lines directly; Applied makes such
 * a text from the typed contents. Up, Down and pointer hits within the lines all end in NearestIn,
 * which finds a boundary by measuring prefixes.
 */
#include "editor/text_session.h"

#include <algorithm>
#include <cmath>

namespace tessellum {
namespace {

// Needs index >= line.start, or the unsigned length wraps round. Trailing spaces are passed to the
// measure here, unlike in TextLine::width.
double PrefixWidth(const Text& text, const TextLine& line, std::size_t index, const TextMeasure& measure) {
  return measure.Width(text.font, std::wstring_view(text.text).substr(line.start, index - line.start));
}

// The boundary of `line` nearest to x (from the box's left).
std::size_t NearestIn(const Text& text, const TextLine& line, double x, const TextMeasure& measure) {
  std::size_t best = line.start;
  double bestDistance = std::abs(x);
  // With boundaries at 0, 10 and 20, x = 14 is 14, 4 and 6 away, so the second wins; on a tie the
  // earlier boundary stays. A negative x gives the line's start.
  for (std::size_t i = line.start; i < line.end;) {
    i = NextBoundary(text.text, i);
    const double distance = std::abs(PrefixWidth(text, line, i, measure) - x);
    if (distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return best;
}

}  // namespace

void TextSession::Key(TextKey key, bool extend, const Text& shown, const TextMeasure& measure) {
  const std::vector<TextLine> lines = LayOutLines(shown.text, shown.font, shown.width, measure);
  switch (key) {
    case TextKey::kLeft: typing_.Left(extend); break;
    case TextKey::kRight: typing_.Right(extend); break;
    case TextKey::kHome: typing_.Home(lines, extend); break;
    case TextKey::kEnd: typing_.End(lines, extend); break;
    case TextKey::kBackspace: typing_.Backspace(); break;
    case TextKey::kDelete: typing_.Delete(); break;
    case TextKey::kSelectAll: typing_.SelectAll(); break;
    case TextKey::kUp:
    case TextKey::kDown: {
      const std::size_t line = TextTyping::LineOf(lines, typing_.Caret());
      const bool up = key == TextKey::kUp;
      // With no line to move to, Up goes to the text's start and Down to its end.
      if (up ? line == 0 : line + 1 >= lines.size()) {
        typing_.MoveTo(up ? 0 : shown.text.size(), extend);
        break;
      }
      const double x = PrefixWidth(shown, lines[line], typing_.Caret(), measure);
      typing_.MoveTo(NearestIn(shown, lines[up ? line - 1 : line + 1], x, measure), extend);
      break;
    }
  }
}

void TextSession::PointAt(PointF point, bool extend, const Text& shown, const TextMeasure& measure) {
  const std::vector<TextLine> lines = LayOutLines(shown.text, shown.font, shown.width, measure);
  // The floor of 1 keeps the division below from meeting a zero height.
  const double lineHeight = std::max(1.0, measure.LineHeight(shown.font));
  const double row = std::floor((point.y - shown.corner.y) / lineHeight);
  // Clamped while still a double, since a negative row cannot become a size_t. There is always a
  // line, so size() - 1 does not wrap.
  const std::size_t line = static_cast<std::size_t>(std::clamp(row, 0.0, static_cast<double>(lines.size() - 1)));
  typing_.MoveTo(NearestIn(shown, lines[line], point.x - shown.corner.x, measure), extend);
}

Text TextSession::Applied(Text text, const TextMeasure& measure) const {
  text.text = typing_.Contents();
  return LaidOut(std::move(text), measure);
}

CaretShape TextSession::Caret(const Text& shown, const TextMeasure& measure) const {
  const std::vector<TextLine> lines = LayOutLines(shown.text, shown.font, shown.width, measure);
  const double lineHeight = measure.LineHeight(shown.font);
  const std::size_t line = TextTyping::LineOf(lines, typing_.Caret());
  CaretShape caret;
  caret.top = {shown.corner.x + PrefixWidth(shown, lines[line], typing_.Caret(), measure),
               shown.corner.y + lineHeight * static_cast<double>(line)};
  caret.height = lineHeight;
  const std::size_t from = typing_.SelectionStart(), to = typing_.SelectionEnd();
  for (std::size_t i = 0; i < lines.size() && from != to; ++i) {
    const std::size_t a = std::max(from, lines[i].start), b = std::min(to, lines[i].end);
    // An empty line, or a selected line break alone, gives no rectangle. A selection [2, 8) over
    // lines [0, 5) and [5, 9) gives [2, 5) and [5, 8).
    if (a >= b) continue;
    const double top = shown.corner.y + lineHeight * static_cast<double>(i);
    caret.selection.push_back({shown.corner.x + PrefixWidth(shown, lines[i], a, measure), top,
                               shown.corner.x + PrefixWidth(shown, lines[i], b, measure), top + lineHeight});
  }
  return caret;
}

}  // namespace tessellum
