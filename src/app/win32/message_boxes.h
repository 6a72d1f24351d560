// The program's message boxes over a window of its own, brought to the foreground first.
#pragma once

#include <windows.h>

#include "settings/message_box.h"
#include "ui/window.h"

namespace tessellum {

class WindowMessageBoxes : public MessageBoxes {
 public:
  explicit WindowMessageBoxes(const ui::Window& owner) : owner_(owner) {}
  Answer Show(const std::string& text, MessageKind kind) override;

 private:
  const ui::Window& owner_;
};

}  // namespace tessellum
