// The messages of a run for one shot: one that only tells (a failed save) goes to the console the
// run was started from when it has one, so that a script is told and goes on; a box waits for a
// click nobody gives. Questions, and every message of a run without a console, are boxes.
#pragma once

#include <functional>

#include "app/win32/message_boxes.h"

namespace tessellum {

class StarterMessages : public MessageBoxes {
 public:
  // `forStarter`: whether the run is one for a shot, which tells its starter.
  StarterMessages(const ui::Window& owner, std::function<bool()> forStarter)
      : boxes_(owner), forStarter_(std::move(forStarter)) {}
  Answer Show(const std::string& text, MessageKind kind) override;

  // A message of this run has gone to its starter's console.
  bool ToldStarter() const { return toldStarter_; }

 private:
  WindowMessageBoxes boxes_;
  std::function<bool()> forStarter_;
  bool toldStarter_ = false;
};

}  // namespace tessellum
