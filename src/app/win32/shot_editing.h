// The editor over the shot in hand: what it opens with (the shot, the last chosen style), where
// its picture goes on Done (the shot in hand, or on along the shot's held plan), what a discard
// does, and its Ctrl+S and Ctrl+C through the program's own save and clipboard copy.
#pragma once

#include "app/lifecycle.h"
#include "app/win32/shot_in_hand.h"
#include "editor/win32/editor_window.h"
#include "settings/settings.h"
#include "ui/window.h"

namespace tessellum {

class ShotEditing : public ShotEditor {
 public:
  ShotEditing(EditorWindow& editor, ShotInHand& shot, Settings& settings, AppFlags& flags, const ui::Window& owner)
      : editor_(editor), shot_(shot), settings_(settings), flags_(flags), owner_(owner) {}

  // Opens the editor over the shot in hand, or brings it forward when it is open.
  bool EditShot() override;

 private:
  EditorWindow& editor_;
  ShotInHand& shot_;
  Settings& settings_;
  AppFlags& flags_;
  const ui::Window& owner_;
};

}  // namespace tessellum
