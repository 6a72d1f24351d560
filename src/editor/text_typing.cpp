/*
 * Keeps the text, caret and anchor in step through edits and moves. Edits go through Insert, which
 * swaps the selection for cleaned text and sets both ends after it; Backspace and Delete first
 * stretch an empty selection by one character. The other moves, except SelectAll, go through
 * MoveTo, which clamps the index. Lines passed in must be laid out from the current text.
 */
#include "editor/text_typing.h"

#include <algorithm>

namespace tessellum {
namespace {

bool HighSurrogate(wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool LowSurrogate(wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

std::wstring Cleaned(std::wstring_view typed) {
  std::wstring out;
  for (std::size_t i = 0; i < typed.size(); ++i) {
    const wchar_t c = typed[i];
    if (c == L'\r') {
      out += L'\n';
      if (i + 1 < typed.size() && typed[i + 1] == L'\n') ++i;
    } else if (c == L'\n') {
      out += L'\n';
    } else if (c == L'\t') {
      out += L' ';
    } else if (HighSurrogate(c)) {
      // Both halves are taken together, so the low one is never judged on its own.
      if (i + 1 < typed.size() && LowSurrogate(typed[i + 1])) {
        out += c;
        out += typed[++i];
      }
    } else if (c >= 0x20 && c != 0x7F && !LowSurrogate(c)) {
      out += c;
    }
  }
  return out;
}

}  // namespace

void TextTyping::Insert(std::wstring_view typed) {
  const std::wstring clean = Cleaned(typed);
  // Read before caret_ and anchor_ change: "abcd" with [1, 3) selected and "X" typed becomes
  // "aXd", the caret at 2.
  const std::size_t start = SelectionStart();
  text_.replace(start, SelectionEnd() - start, clean);
  caret_ = anchor_ = start + clean.size();
}

void TextTyping::Backspace() {
  // At index 0 the selection stays empty and Insert changes nothing.
  if (caret_ == anchor_) caret_ = PreviousBoundary(text_, caret_);
  Insert({});
}

void TextTyping::Delete() {
  if (caret_ == anchor_) caret_ = NextBoundary(text_, caret_);
  Insert({});
}

void TextTyping::MoveTo(std::size_t index, bool extend) {
  index = std::min(index, text_.size());
  if (index > 0 && index < text_.size() && LowSurrogate(text_[index]) && HighSurrogate(text_[index - 1])) --index;
  caret_ = index;
  if (!extend) anchor_ = caret_;
}

void TextTyping::Left(bool extend) {
  MoveTo(!extend && caret_ != anchor_ ? SelectionStart() : PreviousBoundary(text_, caret_), extend);
}

void TextTyping::Right(bool extend) {
  MoveTo(!extend && caret_ != anchor_ ? SelectionEnd() : NextBoundary(text_, caret_), extend);
}

std::size_t TextTyping::LineOf(const std::vector<TextLine>& lines, std::size_t index) {
  // Searched from the end, so an index shared by a wrapped line's end and the next line's start
  // goes to the later line.
  for (std::size_t i = lines.size(); i-- > 1;) {
    if (index >= lines[i].start) return i;
  }
  return 0;
}

void TextTyping::Home(const std::vector<TextLine>& lines, bool extend) {
  if (lines.empty()) return;
  MoveTo(lines[LineOf(lines, caret_)].start, extend);
}

void TextTyping::End(const std::vector<TextLine>& lines, bool extend) {
  if (lines.empty()) return;
  const std::size_t line = LineOf(lines, caret_);
  std::size_t end = lines[line].end;
  // A wrapped line's end is the next line's start, where the caret would show on the next line:
  // End stops before the spaces the line hangs instead.
  if (line + 1 < lines.size() && lines[line + 1].start == end) {
    while (end > lines[line].start && text_[end - 1] == L' ') --end;
    // A word cut between characters has no space to stop before, so End goes one character back:
    // on a cut line [0, 5) to 4.
    if (end == lines[line].end) end = PreviousBoundary(text_, end);
  }
  MoveTo(std::max(end, lines[line].start), extend);
}

void TextTyping::SelectAll() {
  anchor_ = 0;
  caret_ = text_.size();
}

}  // namespace tessellum
