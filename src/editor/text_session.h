// One typing session in a text object: its typing state, and the keys and pointer turned into
// caret moves on the object's laid-out lines; the caret and selection to show.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "editor/object.h"
#include "editor/text_layout.h"
#include "editor/text_typing.h"

namespace tessellum {

enum class TextKey { kLeft, kRight, kUp, kDown, kHome, kEnd, kBackspace, kDelete, kSelectAll };

// Where the caret and the selection are shown, in picture coordinates.
struct CaretShape {
  PointF top;
  double height = 0;
  std::vector<BoundsF> selection;
};

class TextSession {
 public:
  // Typing into the object at `index` of the list, which holds `text`.
  TextSession(std::size_t index, const Text& text) : index_(index), typing_(text.text) {}

  std::size_t Index() const { return index_; }
  const TextTyping& Typing() const { return typing_; }

  void Type(std::wstring_view typed) { typing_.Insert(typed); }
  void Key(TextKey key, bool extend, const Text& shown, const TextMeasure& measure);
  // The caret to the character boundary nearest `point`.
  void PointAt(PointF point, bool extend, const Text& shown, const TextMeasure& measure);

  // `text` holding what was typed, laid out again.
  Text Applied(Text text, const TextMeasure& measure) const;
  CaretShape Caret(const Text& shown, const TextMeasure& measure) const;

 private:
  std::size_t index_;
  TextTyping typing_;
};

}  // namespace tessellum
