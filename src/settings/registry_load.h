// LoadSettings: the registry's settings into the record at start-up, with the version check, the
// delete dialogue and the autostart probe on the way.
#pragma once

#include <functional>

#include "settings/autostart.h"
#include "settings/settings_ports.h"

namespace tessellum {

struct LoadRequest {
  bool isAdmin = false;
  bool deleteSettingsRequested = false;
};

enum class LoadOutcome { Continue, EndProcess };

// `checkRunning` is the single-instance check, run once the interface language is known; it
// returns false in a second instance. Settings of another version are offered for deletion, a key
// without AppVersion is discarded without a question; without a key the defaults are set and the
// language follows the system. Nothing is written but by the deletions.
LoadOutcome LoadSettings(Settings& settings, AutostartChoice& autostart, const LoadRequest& request,
                         SettingsPorts& ports, const std::function<bool()>& checkRunning);

}  // namespace tessellum
