// The manual save dialog: the system's save dialog with one filter per SaveFormat, so that the
// chosen filter index is the format, and no overwrite prompt of its own (the save flow asks).
#pragma once

#include "output/save_ports.h"
#include "ui/window.h"

namespace tessellum {

class WindowsPictureSaveDialog : public PictureSaveDialog {
 public:
  explicit WindowsPictureSaveDialog(const ui::Window& owner) : owner_(owner) {}
  std::optional<SaveDialogChoice> Run(const std::string& fileName, int filterIndex) override;

 private:
  const ui::Window& owner_;
};

}  // namespace tessellum
