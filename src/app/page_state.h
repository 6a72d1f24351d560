// What the settings pages show beyond the values: which of the controls that depend on other
// settings can be used, and the labels under the quality slider. A function of the record, so a
// page made late shows the same as one that was there all along.
#pragma once

#include <string>
#include <vector>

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

PageState DerivePageState(const Settings& settings);

}  // namespace tessellum
