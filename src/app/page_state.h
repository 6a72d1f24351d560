// What the settings pages show beyond the values: which of the controls that depend on other
// settings can be used, and the labels under the quality slider. A function of the record and of
// what the program knows beyond it, so a page made late shows the same as one there all along.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "hotkeys/hotkey_plan.h"
#include "settings/autostart.h"
#include "settings/settings.h"

namespace tessellum {

struct ControlEnabled {
  int id = 0;
  bool enabled = false;
  bool operator==(const ControlEnabled&) const = default;
};

// A label whose text follows from the state: a string id, or 0 for no text.
struct LabelText {
  int id = 0;
  int textId = 0;
  bool operator==(const LabelText&) const = default;
};

struct PageState {
  std::vector<ControlEnabled> controls;
  // Beside each hotkey's editor, in hotkey order: why its combination is not registered.
  std::vector<LabelText> hotkeyMarks;
  std::string qualityLabel;      // under the slider's "Quality" end
  std::string compressionLabel;  // under its "Compression" end
  bool operator==(const PageState&) const = default;
};

// What the pages' state depends on besides the record.
struct RuntimeFacts {
  bool isAdmin = true;  // without administrator rights the autostart for all users is out of reach
  AutostartChoice autostart = AutostartChoice::Disabled;
  // The tray option is held on while the settings hotkey is disabled: the tray is then the only way
  // to the settings.
  bool trayOptionLocked = false;
  // The hotkeys whose registration the system refused, and why, by hotkey (1 to 5 at 0 to 4).
  std::array<HotkeyMark, kHotkeyCount> hotkeyMarks{};
};

PageState DerivePageState(const Settings& settings, const RuntimeFacts& facts);

}  // namespace tessellum
