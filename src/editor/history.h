// Undo and redo as a stack of states, one per change, unlimited: each is the object list and the
// crop, small, and the shot's pixels are shared by every state, never copied.
#pragma once

#include <cstddef>
#include <vector>

#include "editor/object.h"
#include "image/rect.h"

namespace tessellum {

class History {
 public:
  explicit History(std::vector<Object> opening, Rect crop = {}) : states_{{std::move(opening), crop}} {}

  const std::vector<Object>& Current() const { return states_[position_].objects; }
  const Rect& CurrentCrop() const { return states_[position_].crop; }
  // The list after one change, the crop kept; a "change" that leaves the state as it was is no step.
  void Record(std::vector<Object> objects) { Record(std::move(objects), CurrentCrop()); }
  void Record(std::vector<Object> objects, Rect crop);

  bool CanUndo() const { return position_ > 0; }
  bool CanRedo() const { return position_ + 1 < states_.size(); }
  void Undo();
  void Redo();
  // Whether the state differs from the one the editor opened with.
  bool Changed() const { return !Same(states_[position_], states_.front()); }

 private:
  struct State {
    std::vector<Object> objects;
    Rect crop;
  };
  static bool Same(const State& a, const State& b);

  std::vector<State> states_;
  std::size_t position_ = 0;
};

}  // namespace tessellum
