/*
 * Turns pointer and key input into edits of objects_, the working list, and records finished
 * states in history_. ButtonPressed chooses a kind of drag in drag_, PointerMoved updates the
 * working state for that kind, and ButtonReleased finishes it. SetTool, ApplyCrop and KeyPressed
 * do nothing while a drag runs, so they cannot shift indices under it. The selection is a sorted
 * list of indices into objects_, and a crop in progress lives in pendingCrop_ until ApplyCrop
 * records it.
 */
#include "editor/editor.h"

#include <algorithm>
#include <cmath>

#include "editor/crop.h"
#include "editor/hit_test.h"
#include "editor/redaction.h"

namespace tessellum {
namespace {

bool Inside(const BoundsF& inner, const BoundsF& outer) {
  return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
         inner.bottom <= outer.bottom;
}

}  // namespace

// Members are initialised in declaration order, so document_ has to be declared before history_
// and objects_, which read from it after the parameter has been moved away.
Editor::Editor(Document document, double slack)
    : document_(std::move(document)),
      history_(document_.objects, document_.crop),
      objects_(document_.objects),
      slack_(slack),
      block_(kDefaultBlock),
      radius_(kDefaultBlurRadius) {}

void Editor::SetTool(Tool tool) {
  if (drag_ != Drag::kNone) return;
  EndTyping();
  tool_ = tool;
  selection_.clear();
  pendingCrop_.reset();
  // CropPressed and CropKey dereference pendingCrop_, so it must hold a value as long as the crop
  // tool is chosen.
  if (tool == Tool::kCrop) pendingCrop_ = Crop();
}

void Editor::SetStrength(Redaction kind, int strength) {
  strength = std::clamp(strength, SmallestStrength(kind), LargestStrength(kind));
  (kind == Redaction::kPixelate ? block_ : radius_) = strength;
  // During a drag only the remembered strength changes, for areas started later; the selected ones
  // stay as they are.
  if (drag_ != Drag::kNone) return;
  for (std::size_t i : selection_) {
    if (auto* area = std::get_if<RedactedArea>(&objects_[i].shape); area && area->kind == kind) area->strength = strength;
  }
  Commit();
}

Rect Editor::Picture() const { return {0, 0, document_.shot->Width(), document_.shot->Height()}; }

void Editor::ApplyCrop() {
  if (!pendingCrop_ || drag_ != Drag::kNone) return;
  history_.Record(objects_, *pendingCrop_);
  SetTool(Tool::kSelect);
}

void Editor::LeaveCrop() {
  if (tool_ != Tool::kCrop || drag_ != Drag::kNone) return;
  SetTool(Tool::kSelect);
}

// On a handle: resized; inside a crop smaller than the picture: moved; elsewhere a new one drawn.
void Editor::CropPressed(PointF p) {
  // Moving and resizing are computed from this copy, since pendingCrop_ itself changes with each
  // pointer move.
  beforeCrop_ = *pendingCrop_;
  const BoundsF corners = CropCorners(beforeCrop_);
  const Box box{{corners.left, corners.top}, {corners.right, corners.bottom}};
  if (const auto handle = HandleAt(box, p, slack_ + 2)) {
    handle_ = *handle;
    drag_ = Drag::kCropResizing;
  } else if (beforeCrop_ != Picture() && p.x >= corners.left - 0.5 && p.x <= corners.right + 0.5 && p.y >= corners.top - 0.5 &&
             p.y <= corners.bottom + 0.5) {
    drag_ = Drag::kCropMoving;
  } else {
    drag_ = Drag::kCropNew;
    pendingCrop_ = CropBetween(p, p, Picture());
  }
}

void Editor::CropDragged(PointF p, Modifiers modifiers) {
  if (drag_ == Drag::kCropNew) {
    pendingCrop_ = CropBetween(pressedAt_, p, Picture());
  } else if (drag_ == Drag::kCropMoving) {
    pendingCrop_ = CropMoved(beforeCrop_, static_cast<int>(std::lround(p.x - pressedAt_.x)),
                             static_cast<int>(std::lround(p.y - pressedAt_.y)), Picture());
  } else {
    const BoundsF corners = CropCorners(beforeCrop_);
    const Shape dragged = DraggedHandle(Box{{corners.left, corners.top}, {corners.right, corners.bottom}}, handle_, p,
                                        modifiers.shift);
    const Box& box = std::get<Box>(dragged);
    // CropBetween sorts the corners, so a handle pulled past the opposite side still gives a valid
    // rectangle.
    pendingCrop_ = CropBetween(box.corner, box.opposite, Picture());
  }
}

bool Editor::CropKey(EditorKey key, Modifiers modifiers) {
  const int by = modifiers.control ? 10 : 1;
  int dx = 0, dy = 0;
  switch (key) {
    case EditorKey::kLeft: dx = -by; break;
    case EditorKey::kRight: dx = by; break;
    case EditorKey::kUp: dy = -by; break;
    case EditorKey::kDown: dy = by; break;
    default: return false;
  }
  pendingCrop_ = CropAfterKey(*pendingCrop_, dx, dy, modifiers.shift, Picture());
  return true;
}

// `apply` copies a single field, so recolouring a selection leaves each object its own width and
// fill. While text is being typed only that object changes; otherwise the selection does, unless a
// drag runs, when just style_ takes the new value.
void Editor::Restyle(void (*apply)(Style&, const Style&)) {
  apply(style_, style_);
  if (session_) {
    apply(objects_[session_->Index()].style, style_);
    return;  // part of the typing session's one step
  }
  if (drag_ != Drag::kNone) return;
  for (std::size_t i : selection_) apply(objects_[i].style, style_);
  Commit();
}

void Editor::SetColour(Colour colour) {
  style_.colour = colour;
  Restyle([](Style& s, const Style& from) { s.colour = from.colour; });
}

void Editor::SetWidth(int width) {
  style_.width = std::clamp(width, kMinimumWidth, kMaximumWidth);
  Restyle([](Style& s, const Style& from) { s.width = from.width; });
}

void Editor::SetFill(Fill fill) {
  style_.fill = fill;
  Restyle([](Style& s, const Style& from) { s.fill = from.fill; });
}

// Binary search needs selection_ in ascending order, which is why insertions go through
// upper_bound.
bool Editor::Selected(std::size_t index) const {
  return std::binary_search(selection_.begin(), selection_.end(), index);
}

void Editor::Commit() { history_.Record(objects_); }

// The checks run by priority: an open typing session, the crop tool, the text tool on an existing
// text, the drawing tools, then for the select tool a handle, an object and at last empty ground,
// which starts a band.
void Editor::ButtonPressed(PointF p, Modifiers modifiers) {
  if (drag_ != Drag::kNone) return;
  pressedAt_ = pointer_ = p;
  if (session_) {
    if (Hits(objects_[session_->Index()], p, slack_)) {
      session_->PointAt(p, modifiers.shift, Typed(), *measure_);
      drag_ = Drag::kSelectingText;
      return;
    }
    // A click outside ends typing; with the text tool that is all it does.
    EndTyping();
    // With the select tool the same press goes on to pick what lies under it.
    if (tool_ != Tool::kSelect) return;
  }
  beforeDrag_ = objects_;
  if (tool_ == Tool::kCrop) {
    CropPressed(p);
    return;
  }
  if (tool_ == Tool::kText) {
    // Typing and layout dereference measure_, so without it the text tool takes no press.
    if (!measure_) return;
    const std::optional<std::size_t> hit = ObjectAt(objects_, p, slack_);
    if (hit && std::holds_alternative<Text>(objects_[*hit].shape)) {
      StartTyping(*hit, p);
      drag_ = Drag::kSelectingText;
      return;
    }
  }
  if (tool_ != Tool::kSelect) {
    const int strength = tool_ == Tool::kBlur ? radius_ : block_;
    drawing_.emplace(tool_, style_, p, strength);
    drag_ = Drag::kDrawing;
    return;
  }
  if (selection_.size() == 1) {
    // Handles reach a little further than lines, so that a grip on an object's own line wins.
    if (const auto handle = HandleAt(objects_[selection_[0]].shape, p, slack_ + 2)) {
      handle_ = *handle;
      drag_ = Drag::kResizing;
      return;
    }
  }
  const std::optional<std::size_t> hit = ObjectAt(objects_, p, slack_);
  if (!hit) {
    if (!modifiers.control) selection_.clear();
    bandAdds_ = modifiers.control;
    drag_ = Drag::kBand;
    return;
  }
  if (modifiers.control && Selected(*hit)) {
    selection_.erase(std::find(selection_.begin(), selection_.end(), *hit));
    // No drag starts here, so the release that follows does nothing.
    return;
  }
  pressedObject_ = *hit;
  // Pressing a member of the selection keeps the whole group, as it may be about to be dragged;
  // only a release on the very same point narrows the selection to this object.
  pickAlone_ = !modifiers.control && Selected(*hit);
  if (!Selected(*hit)) {
    if (!modifiers.control) selection_.clear();
    selection_.insert(std::upper_bound(selection_.begin(), selection_.end(), *hit), *hit);
  }
  drag_ = Drag::kMoving;
}

void Editor::PointerMoved(PointF p, Modifiers modifiers) {
  pointer_ = p;
  switch (drag_) {
    case Drag::kSelectingText:
      session_->PointAt(p, true, Typed(), *measure_);
      break;
    case Drag::kDrawing:
      drawing_->MovedTo(p, modifiers.shift);
      break;
    case Drag::kMoving:
      // From where the drag began, so that a long drag gathers no rounding.
      for (std::size_t i : selection_) {
        objects_[i].shape = Translated(beforeDrag_[i].shape, p.x - pressedAt_.x, p.y - pressedAt_.y);
      }
      break;
    case Drag::kResizing:
      objects_[selection_[0]].shape = DraggedHandle(beforeDrag_[selection_[0]].shape, handle_, p, modifiers.shift);
      if (auto* text = std::get_if<Text>(&objects_[selection_[0]].shape); text && measure_) {
        *text = LaidOut(*text, *measure_);
      }
      break;
    case Drag::kCropNew:
    case Drag::kCropMoving:
    case Drag::kCropResizing:
      CropDragged(p, modifiers);
      break;
    case Drag::kBand:
    case Drag::kNone:
      break;
  }
}

void Editor::ButtonReleased(PointF p, Modifiers modifiers) {
  if (drag_ == Drag::kNone) return;
  // The release may lie beyond the last move reported, so its point is applied first.
  PointerMoved(p, modifiers);
  if (drag_ == Drag::kSelectingText) {
    drag_ = Drag::kNone;
    return;
  }
  if (drag_ == Drag::kDrawing && tool_ == Tool::kText) {
    // Finished gives an object for every text, even after a mere click, so there is one to
    // dereference.
    Object placed = *drawing_->Finished();
    drawing_.reset();
    drag_ = Drag::kNone;
    Text& text = std::get<Text>(placed.shape);
    text.font = textFont_;
    text.background = textBackground_;
    text.margin = BackgroundMargin(textFont_.size);
    text = LaidOut(text, *measure_);
    objects_.push_back(placed);
    StartTyping(objects_.size() - 1, std::nullopt);
    return;  // the step is recorded when typing ends
  }
  if (drag_ == Drag::kDrawing) {
    if (const auto object = drawing_->Finished()) objects_.push_back(*object);
    drawing_.reset();
  } else if (drag_ == Drag::kMoving && pickAlone_ && p == pressedAt_) {
    selection_ = {pressedObject_};
  } else if (drag_ == Drag::kBand) {
    // Band gives none once drag_ is reset, so it is read before that.
    const BoundsF band = *Band();
    if (!bandAdds_) selection_.clear();
    for (std::size_t i = 0; i < objects_.size(); ++i) {
      // Only objects whose geometry lies wholly in the band join; touching its border counts as
      // inside.
      if (!Selected(i) && Inside(GeometryBounds(objects_[i].shape), band)) {
        selection_.insert(std::upper_bound(selection_.begin(), selection_.end(), i), i);
      }
    }
  }
  drag_ = Drag::kNone;
  Commit();  // a whole drag is one step
}

// Splits the list in two, each part keeping its order. With five objects and 1 and 3 selected,
// bringing to front gives 0, 2, 4, 1, 3 and the selection becomes 3 and 4; sending to back gives
// 1, 3, 0, 2, 4 and the selection 0 and 1.
void Editor::Arrange(bool toFront) {
  std::vector<Object> chosen, others;
  for (std::size_t i = 0; i < objects_.size(); ++i) (Selected(i) ? chosen : others).push_back(objects_[i]);
  const std::size_t firstChosen = toFront ? others.size() : 0;
  objects_ = toFront ? others : chosen;
  objects_.insert(objects_.end(), toFront ? chosen.begin() : others.begin(), toFront ? chosen.end() : others.end());
  for (std::size_t k = 0; k < selection_.size(); ++k) selection_[k] = firstChosen + k;
}

bool Editor::KeyPressed(EditorKey key, Modifiers modifiers) {
  if (drag_ == Drag::kNone && tool_ == Tool::kCrop) return CropKey(key, modifiers);
  if (drag_ != Drag::kNone || selection_.empty() || session_) return false;
  const double step = modifiers.shift ? 10 : 1;
  const auto moveBy = [this](double dx, double dy) {
    for (std::size_t i : selection_) objects_[i].shape = Translated(objects_[i].shape, dx, dy);
  };
  switch (key) {
    case EditorKey::kLeft: moveBy(-step, 0); break;
    case EditorKey::kRight: moveBy(step, 0); break;
    case EditorKey::kUp: moveBy(0, -step); break;
    case EditorKey::kDown: moveBy(0, step); break;
    case EditorKey::kDelete:
      // From the highest index down, so that each erase leaves the indices still to come right.
      for (std::size_t k = selection_.size(); k-- > 0;) objects_.erase(objects_.begin() + static_cast<std::ptrdiff_t>(selection_[k]));
      selection_.clear();
      break;
    case EditorKey::kDuplicate: {
      std::vector<std::size_t> copies;
      for (std::size_t i : selection_) {
        // The copy is built in full before push_back may move the list's memory, and the old
        // indices stay right because copies go on the end.
        objects_.push_back({Translated(objects_[i].shape, kDuplicateOffset, kDuplicateOffset), objects_[i].style});
        copies.push_back(objects_.size() - 1);
      }
      selection_ = copies;
      break;
    }
    case EditorKey::kBringToFront: Arrange(true); break;
    case EditorKey::kSendToBack: Arrange(false); break;
  }
  Commit();
  return true;
}

void Editor::Undo() {
  if (!CanUndo()) return;
  // An open typing session records its step as it ends, so it must end before the history moves.
  EndTyping();
  history_.Undo();
  objects_ = history_.Current();
  // The restored list may be shorter or ordered differently, so the old indices no longer fit it.
  selection_.clear();
  // Takes the restored state's crop; one not yet applied is dropped.
  if (pendingCrop_) pendingCrop_ = Crop();
}

void Editor::Redo() {
  if (!CanRedo()) return;
  EndTyping();
  history_.Redo();
  objects_ = history_.Current();
  selection_.clear();
  if (pendingCrop_) pendingCrop_ = Crop();
}

std::optional<Object> Editor::Preview() const {
  if (drag_ != Drag::kDrawing) return std::nullopt;
  return drawing_->Preview();
}

std::optional<BoundsF> Editor::Band() const {
  if (drag_ != Drag::kBand) return std::nullopt;
  return BoundsF{std::min(pressedAt_.x, pointer_.x), std::min(pressedAt_.y, pointer_.y),
                 std::max(pressedAt_.x, pointer_.x), std::max(pressedAt_.y, pointer_.y)};
}

std::vector<HandlePosition> Editor::Handles() const {
  // The same box CropPressed tests, so the handles shown are the ones that can be gripped.
  if (pendingCrop_) {
    const BoundsF corners = CropCorners(*pendingCrop_);
    return HandlesOf(Box{{corners.left, corners.top}, {corners.right, corners.bottom}});
  }
  if (selection_.size() != 1 || session_) return {};
  return HandlesOf(objects_[selection_[0]].shape);
}

// Reads the history, not objects_, so an unfinished drag or a pending crop is left out.
Document Editor::Result() const { return {document_.shot, history_.CurrentCrop(), history_.Current()}; }

}  // namespace tessellum
