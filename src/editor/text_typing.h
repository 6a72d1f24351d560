// Typing into a text box as into an edit control: the text, the caret and the selection's other
// end (the anchor), and what each key does to them. Positions are UTF-16 indices that never fall
// inside a surrogate pair; the line keys work on the laid-out lines they are given.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "editor/text_layout.h"

namespace tessellum {

class TextTyping {
 public:
  explicit TextTyping(std::wstring text = {}) : text_(std::move(text)), caret_(text_.size()), anchor_(caret_) {}

  const std::wstring& Contents() const { return text_; }
  std::size_t Caret() const { return caret_; }
  std::size_t Anchor() const { return anchor_; }
  std::size_t SelectionStart() const { return std::min(caret_, anchor_); }
  std::size_t SelectionEnd() const { return std::max(caret_, anchor_); }
  std::wstring SelectedText() const { return text_.substr(SelectionStart(), SelectionEnd() - SelectionStart()); }

  // Puts `typed` in place of the selection, the caret after it. Line breaks of any kind become one
  // '\n', a tab a space; other control characters, and a surrogate half without its other half,
  // are dropped.
  void Insert(std::wstring_view typed);
  // Removes the selection, or the character before (Backspace) or after (Delete) the caret.
  void Backspace();
  void Delete();

  // The caret to `index` (kept to a boundary); `extend` keeps the anchor, as Shift does.
  void MoveTo(std::size_t index, bool extend);
  // Left and Right: one character, or to the selection's edge when one is collapsed by the move.
  void Left(bool extend);
  void Right(bool extend);
  // Home and End of the caret's line among `lines`.
  void Home(const std::vector<TextLine>& lines, bool extend);
  void End(const std::vector<TextLine>& lines, bool extend);
  void SelectAll();

  // The line among `lines` that shows the caret: a caret at the start of a wrapped line is on it.
  static std::size_t LineOf(const std::vector<TextLine>& lines, std::size_t index);

 private:
  std::wstring text_;
  std::size_t caret_;
  std::size_t anchor_;
};

}  // namespace tessellum
