// The manual save dialog: the system's save dialog with one filter per SaveFormat, so that the
// chosen filter index is the format, and no overwrite prompt of its own (the save flow asks).
// A pane beside the system's controls shows the shot being saved, scaled to fit.
#pragma once

#include "image/image.h"
#include "output/save_ports.h"
#include "ui/window.h"

namespace tessellum {

// The control of the picture pane, in the dialog that holds the pane (a child of the save dialog).
inline constexpr int kSavePreviewControlId = 1101;

class WindowsPictureSaveDialog : public PictureSaveDialog {
 public:
  explicit WindowsPictureSaveDialog(const ui::Window& owner) : owner_(owner) {}
  // `shot` is read at every paint of the pane, while the dialog is open.
  std::optional<SaveDialogChoice> Run(const std::string& fileName, int filterIndex, const Image& shot) override;

 private:
  const ui::Window& owner_;
};

}  // namespace tessellum
