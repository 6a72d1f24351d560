// SaveSettings: the record into the registry when something may have changed, and the autostart
// values in line with the autostart choice; and the one-shot run's three values.
#pragma once

#include "settings/autostart.h"
#include "settings/settings_ports.h"

namespace tessellum {

// Writes nothing while `settingsSaved` is true. The window position is taken from the window.
// `settingsSaved` becomes true once every value was written (or the key could not be opened at
// all); a write that fails half-way leaves it false, so that the next close tries again.
void SaveSettings(Settings& settings, AutostartChoice autostart, bool isAdmin, bool& settingsSaved,
                  SettingsPorts& ports);

// The one-shot exit's write: WorkMode, NumberAutosave and NumberSerial, the key created when missing.
void SaveOneShotValues(KeyValueStore& store, const Settings& settings);

}  // namespace tessellum
