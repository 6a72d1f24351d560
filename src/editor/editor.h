// The editor's rules without a window: the current tool and style, the selection and its drags,
// the keys, undo and redo over a document. The window passes pointer positions in picture
// pixels and shows Objects(), Preview(), Band() and the selection's handles.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "editor/document.h"
#include "editor/drawing_tool.h"
#include "editor/handles.h"
#include "editor/history.h"
#include "editor/text_layout.h"
#include "editor/text_session.h"

namespace tessellum {

struct Modifiers {
  bool shift = false;
  bool control = false;
};

enum class EditorKey { kLeft, kRight, kUp, kDown, kDelete, kDuplicate, kBringToFront, kSendToBack };

// How far a duplicate lands from its original, so that it is seen as a second object.
constexpr double kDuplicateOffset = 10;

class Editor {
 public:
  // `slack`: the hit distance in picture pixels (kHitSlack times the DPI scale over the zoom).
  Editor(Document document, double slack);

  void SetSlack(double slack) { slack_ = slack; }
  void SetTool(Tool tool);
  Tool CurrentTool() const { return tool_; }

  // The style of new objects; each also restyles the selection, as one step.
  const Style& CurrentStyle() const { return style_; }
  void SetColour(Colour colour);
  void SetWidth(int width);  // kept to kMinimumWidth..kMaximumWidth
  void SetFill(Fill fill);
  // A redaction's block size or blur radius for new areas, kept to its range; also the selected
  // areas of that kind, as one step.
  int Strength(Redaction kind) const { return kind == Redaction::kPixelate ? block_ : radius_; }
  void SetStrength(Redaction kind, int strength);

  // The crop tool: PendingCrop() is the rectangle shown while it is chosen; ApplyCrop() (Enter)
  // makes it the crop as one step, LeaveCrop() (Esc) drops it; both go back to the select tool.
  const Rect& Crop() const { return history_.CurrentCrop(); }
  const std::optional<Rect>& PendingCrop() const { return pendingCrop_; }
  void ApplyCrop();
  void LeaveCrop();

  void ButtonPressed(PointF point, Modifiers modifiers);
  void PointerMoved(PointF point, Modifiers modifiers);
  void ButtonReleased(PointF point, Modifiers modifiers);
  // Whether the key meant something here (never while typing: typing owns the keys).
  bool KeyPressed(EditorKey key, Modifiers modifiers);

  // Text: the glyphs' widths (to be given before the text tool is used), the font and background
  // of new text, which also restyle the text being typed or the selected texts.
  void SetTextMeasure(const TextMeasure* measure) { measure_ = measure; }
  const TextFont& CurrentTextFont() const { return textFont_; }
  Fill CurrentTextBackground() const { return textBackground_; }
  void SetTextFont(const TextFont& font);
  void SetTextBackground(Fill background);
  // A double-click with the select tool: the text object there is typed into again.
  bool EditTextAt(PointF point);
  // A typing session runs from a text box's placing (or EditTextAt) until EndTyping; it is one
  // step of the history, and a box left empty is dropped.
  bool Typing() const { return session_.has_value(); }
  void Type(std::wstring_view typed);
  void TextKeyPressed(TextKey key, Modifiers modifiers);
  std::wstring TypedSelection() const;
  void EndTyping();
  // The caret and selection of the session, with the box typed into.
  std::optional<CaretShape> Caret() const;
  std::optional<BoundsF> TypingBox() const;

  bool CanUndo() const { return drag_ == Drag::kNone && (history_.CanUndo() || Typing()); }
  bool CanRedo() const { return drag_ == Drag::kNone && history_.CanRedo(); }
  void Undo();
  void Redo();
  // Whether leaving now would lose something drawn.
  bool HasChanges() const { return history_.Changed(); }

  // The objects as they are shown, a drag's move included.
  const std::vector<Object>& Objects() const { return objects_; }
  // The object being drawn, not yet in the list.
  std::optional<Object> Preview() const;
  // The rubber band of a drag over empty space.
  std::optional<BoundsF> Band() const;
  // Indices into Objects(), ascending.
  const std::vector<std::size_t>& Selection() const { return selection_; }
  // The handles shown: those of a lone selected object.
  std::vector<HandlePosition> Handles() const;

  // The document to compose: the shot and the list as the last finished change left it.
  Document Result() const;

 private:
  enum class Drag { kNone, kDrawing, kMoving, kResizing, kBand, kCropNew, kCropMoving, kCropResizing, kSelectingText };

  void Restyle(void (*apply)(Style&, const Style&));
  void Commit();
  bool Selected(std::size_t index) const;
  void Arrange(bool toFront);
  void CropPressed(PointF point);
  void CropDragged(PointF point, Modifiers modifiers);
  bool CropKey(EditorKey key, Modifiers modifiers);
  Rect Picture() const;
  void StartTyping(std::size_t index, std::optional<PointF> at);
  const Text& Typed() const;
  void TypedChanged();
  // Applies `change` to the text being typed, or else to the selected texts as one step.
  void RestyleText(void (*change)(Text&, const Editor&));

  Document document_;
  History history_;
  std::vector<Object> objects_;
  double slack_;
  Tool tool_ = Tool::kSelect;
  Style style_;
  std::vector<std::size_t> selection_;

  Drag drag_ = Drag::kNone;
  PointF pressedAt_;
  PointF pointer_;
  std::vector<Object> beforeDrag_;
  Handle handle_ = Handle::kTopLeft;
  std::optional<DrawingTool> drawing_;
  bool bandAdds_ = false;
  std::size_t pressedObject_ = 0;
  bool pickAlone_ = false;  // a click without a move on one of several selected
  int block_;
  int radius_;
  std::optional<Rect> pendingCrop_;
  Rect beforeCrop_;

  const TextMeasure* measure_ = nullptr;
  TextFont textFont_;
  Fill textBackground_ = Fill::kNone;
  std::optional<TextSession> session_;
};

}  // namespace tessellum
