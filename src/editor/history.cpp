#include "editor/history.h"

namespace tessellum {

bool History::Same(const State& a, const State& b) {
  return a.objects == b.objects && a.crop == b.crop;
}

void History::Record(std::vector<Object> objects, Rect crop) {
  State state{std::move(objects), crop};
  if (Same(state, states_[position_])) return;
  states_.resize(position_ + 1);  // a new change drops what could have been redone
  states_.push_back(std::move(state));
  ++position_;
}

void History::Undo() {
  if (CanUndo()) --position_;
}

void History::Redo() {
  if (CanRedo()) ++position_;
}

}  // namespace tessellum
