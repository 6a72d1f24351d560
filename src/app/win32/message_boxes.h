// The program's message boxes over a window of its own, brought to the foreground first.
#pragma once

#include <windows.h>

#include <string>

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

// A message box titled "Tessellum" over `owner`, brought to the foreground first; the answer's id.
int ShowProgramMessage(HWND owner, const std::string& text, UINT flags);

}  // namespace tessellum
