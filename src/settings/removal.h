// Removing what the program keeps in the registry, and the delete dialogue of the command-line
// switch that asks for it.
#pragma once

#include "settings/settings_ports.h"

namespace tessellum {

// Deletes the settings key with everything in it and both autostart values (the machine's only
// for an administrator).
void DeleteOldSettings(KeyValueStore& store, bool isAdmin);

enum class RemoveOutcome {
  NotRemoved,  // no request, or the user kept the settings: the load goes on
  Removed,     // deleted and the defaults set: the load ends here
  EndProcess,  // the user declined to go on starting
};

// The delete dialogue (RemoveSettings): runs only when the delete switch was given.
RemoveOutcome RemoveSettings(bool keyExists, bool deleteRequested, bool isAdmin, Settings& settings,
                             SettingsPorts& ports);

}  // namespace tessellum
