#include "editor/history.h"

namespace tessellum {

void History::Record(std::vector<Object> objects) {
  if (objects == Current()) return;
  states_.resize(position_ + 1);  // a new change drops what could have been redone
  states_.push_back(std::move(objects));
  ++position_;
}

void History::Undo() {
  if (CanUndo()) --position_;
}

void History::Redo() {
  if (CanRedo()) ++position_;
}

}  // namespace tessellum
