// The editor's text: typing sessions in text objects, and the text's font and background.
#include <algorithm>

#include "editor/editor.h"
#include "editor/hit_test.h"

namespace tessellum {

// `index` must name a text object, or std::get throws; with a point given, `measure_` is
// dereferenced and must be set. EditTextAt checks both before calling.
void Editor::StartTyping(std::size_t index, std::optional<PointF> at) {
  selection_.clear();
  const Text& text = std::get<Text>(objects_[index].shape);
  // The editor's own font and background take on the text's values, so CurrentTextFont() and
  // CurrentTextBackground() describe the text being typed.
  textFont_ = text.font;
  textBackground_ = text.background;
  session_.emplace(index, text);
  if (at) session_->PointAt(*at, false, text, *measure_);
}

const Text& Editor::Typed() const { return std::get<Text>(objects_[session_->Index()].shape); }

void Editor::TypedChanged() {
  // The result goes straight into `objects_` without a Commit, so keystrokes show at once but make
  // no steps of their own; EndTyping commits the whole session.
  Text& text = std::get<Text>(objects_[session_->Index()].shape);
  text = session_->Applied(text, *measure_);
}

bool Editor::EditTextAt(PointF point) {
  if (drag_ != Drag::kNone || session_ || !measure_) return false;
  const std::optional<std::size_t> hit = ObjectAt(objects_, point, slack_);
  if (!hit || !std::holds_alternative<Text>(objects_[*hit].shape)) return false;
  StartTyping(*hit, point);
  return true;
}

void Editor::Type(std::wstring_view typed) {
  if (!session_ || drag_ != Drag::kNone) return;
  session_->Type(typed);
  TypedChanged();
}

void Editor::TextKeyPressed(TextKey key, Modifiers modifiers) {
  if (!session_ || drag_ != Drag::kNone) return;
  session_->Key(key, modifiers.shift, Typed(), *measure_);
  TypedChanged();
}

std::wstring Editor::TypedSelection() const { return session_ ? session_->Typing().SelectedText() : std::wstring(); }

void Editor::EndTyping() {
  if (!session_) return;
  // Read before the reset, since the index lives in the session.
  const std::size_t index = session_->Index();
  session_.reset();
  if (drag_ == Drag::kSelectingText) drag_ = Drag::kNone;
  // An erased box must not be selected: its index would then name the next object or lie past the
  // end.
  if (std::get<Text>(objects_[index].shape).text.empty()) {
    objects_.erase(objects_.begin() + static_cast<std::ptrdiff_t>(index));
  } else if (tool_ == Tool::kSelect) {
    selection_ = {index};
  }
  Commit();
}

std::optional<CaretShape> Editor::Caret() const {
  if (!session_) return std::nullopt;
  return session_->Caret(Typed(), *measure_);
}

std::optional<BoundsF> Editor::TypingBox() const {
  if (!session_) return std::nullopt;
  return GeometryBounds(Typed());
}

// While typing, nothing is committed here, because EndTyping does that. The session is looked at
// before the drag, so a drag that selects text doesn't block restyling.
void Editor::RestyleText(void (*change)(Text&, const Editor&)) {
  const auto restyle = [&](Object& object) {
    if (auto* text = std::get_if<Text>(&object.shape)) {
      change(*text, *this);
      // A new font changes the glyphs' widths, so the lines are laid out again.
      if (measure_) *text = LaidOut(*text, *measure_);
    }
  };
  if (session_) {
    restyle(objects_[session_->Index()]);
    return;
  }
  if (drag_ != Drag::kNone) return;
  for (std::size_t i : selection_) restyle(objects_[i]);
  Commit();
}

void Editor::SetTextFont(const TextFont& font) {
  textFont_ = font;
  // Clamped before RestyleText runs, because the lambda reads `textFont_` back through the editor;
  // having no captures is what lets it convert to the function pointer.
  textFont_.size = std::clamp(font.size, kMinimumTextSize, kMaximumTextSize);
  RestyleText([](Text& text, const Editor& editor) {
    text.font = editor.textFont_;
    text.margin = BackgroundMargin(text.font.size);
  });
}

void Editor::SetTextBackground(Fill background) {
  textBackground_ = background;
  RestyleText([](Text& text, const Editor& editor) { text.background = editor.textBackground_; });
}

}  // namespace tessellum
