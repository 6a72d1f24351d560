// Which control of the settings pages holds each setting, and how.
#pragma once

#include <array>
#include <span>

#include "settings/settings.h"

namespace tessellum {

enum class ControlKind {
  CheckBox,        // a boolean: ticked or not
  InvertedCheck,   // a boolean stored as the opposite of its check box
  RadioButtons,    // a number: the ticked button's place in `ids`
  BooleanRadios,   // a boolean: ids[0] ticked for true, ids[1] for false
  ListIndex,       // a number: the selected item of a drop-down list, -1 for none
  ListText,        // a text: the text of a drop-down list
  Edit,            // a text field
  SpinEdit,        // a number in an edit with its up-down buddy (id + 1)
  TrackBar,        // a number: the slider's position
  ColourSwatch,    // a colour panel
  HotKeyEditor,    // a key combination, stored as its text
};

struct PageBinding {
  SettingKey setting;
  ControlKind kind;
  std::array<int, 4> ids;  // the control; for radio buttons each button, unused places 0
};

// Every setting that a control of the pages holds, in the order of the settings.
std::span<const PageBinding> PageBindings();

// The editors of the five hotkeys, in the hotkeys' order.
std::span<const int, kHotkeyCount> HotkeyEditors();

}  // namespace tessellum
