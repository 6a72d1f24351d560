// SaveSettings: the record into the registry when something may have changed, and the autostart
// values in line with the autostart choice; and the one-shot run's three values.
#pragma once

#include "settings/autostart.h"
#include "settings/settings_ports.h"
#include "settings/settings_saved.h"

namespace tessellum {

// Writes nothing while the settings are saved. The window position is taken from the window.
// `saved` is told the record is stored once every value was written (or the key could not be
// opened at all); a write that fails half-way leaves it unsaved, so that the next close tries again.
void SaveSettings(Settings& settings, AutostartChoice autostart, bool isAdmin, SettingsSaved& saved,
                  SettingsPorts& ports);

// The one-shot exit's write: WorkMode, NumberAutosave and NumberSerial, the key created when missing.
void SaveOneShotValues(KeyValueStore& store, const Settings& settings);

}  // namespace tessellum
