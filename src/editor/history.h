// Undo and redo as a stack of object lists, one per change, unlimited: the lists are small and
// the shot's pixels are shared by every state, never copied.
#pragma once

#include <cstddef>
#include <vector>

#include "editor/object.h"

namespace tessellum {

class History {
 public:
  explicit History(std::vector<Object> opening) : states_{std::move(opening)} {}

  const std::vector<Object>& Current() const { return states_[position_]; }
  // The list after one change; a "change" that leaves the list as it was is no step.
  void Record(std::vector<Object> objects);

  bool CanUndo() const { return position_ > 0; }
  bool CanRedo() const { return position_ + 1 < states_.size(); }
  void Undo();
  void Redo();
  // Whether the list differs from the one the editor opened with.
  bool Changed() const { return Current() != states_.front(); }

 private:
  std::vector<std::vector<Object>> states_;
  std::size_t position_ = 0;
};

}  // namespace tessellum
