#include "app/win32/shot_editing.h"

#include <utility>

#include "editor/remembered_style.h"

namespace tessellum {

bool ShotEditing::EditShot() {
  if (editor_.IsOpen()) {
    SetForegroundWindow(editor_.Handle());
    return false;
  }
  if (shot_.Shot().Empty()) return false;
  // A shot held for the editor goes on from it; otherwise the editor works on the shot in hand.
  const bool held = shot_.AwaitingEdit();
  EditorServices services;
  services.style = RememberedStyle(settings_);
  services.styleChosen = [this](const Style& style) {
    RememberStyle(style, settings_);
    flags_.settingsSaved.Changed();
  };
  services.discarded = [this, held] {
    if (held) shot_.DropEdited();
  };
  services.saveCopy = [this](const Image& picture) { shot_.SaveCopyDialog(picture); };
  services.copy = [this](const Image& picture) { shot_.CopyPicture(picture); };
  return editor_.Open(
      shot_.Shot(), shot_.ShotPlace(), owner_.Handle(),
      [this, held](Image picture) {
        if (held) {
          shot_.HandOnEdited(std::move(picture));
        } else {
          shot_.TakeEdited(std::move(picture));
        }
      },
      std::move(services));
}

}  // namespace tessellum
