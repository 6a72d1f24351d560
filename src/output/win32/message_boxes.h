// The save flow's message boxes: titled "Tessellum", owned by the main window.
#pragma once

#include "output/save_ports.h"
#include "ui/window.h"

namespace tessellum {

class WindowsMessageBoxes : public MessageBoxes {
 public:
  explicit WindowsMessageBoxes(const ui::Window& owner) : owner_(owner) {}
  bool AskYesNo(const std::string& text) override;
  void ShowError(const std::string& text) override;

 private:
  const ui::Window& owner_;
};

}  // namespace tessellum
