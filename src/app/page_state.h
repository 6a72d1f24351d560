// What the settings pages show beyond the values: which of the controls that depend on other
// settings can be used, and the labels under the quality slider. A function of the record and of
// what the program knows beyond it, so a page made late shows the same as one there all along.
#pragma once

#include <string>
#include <vector>

#include "settings/autostart.h"
#include "settings/settings.h"

namespace tessellum {

struct ControlEnabled {
  int id = 0;
  bool enabled = false;
  bool operator==(const ControlEnabled&) const = default;
};

struct PageState {
  std::vector<ControlEnabled> controls;
  std::string qualityLabel;      // under the slider's "Quality" end
  std::string compressionLabel;  // under its "Compression" end
};

// What the pages' state depends on besides the record.
struct RuntimeFacts {
  bool isAdmin = true;  // without administrator rights the autostart for all users is out of reach
  AutostartChoice autostart = AutostartChoice::Disabled;
  // The tray option is held on while the settings hotkey is disabled: the tray is then the only way
  // to the settings.
  bool trayOptionLocked = false;
};

PageState DerivePageState(const Settings& settings, const RuntimeFacts& facts);

}  // namespace tessellum
