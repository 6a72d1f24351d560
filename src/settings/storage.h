// Moving the settings record to and from a store, driven by the schema.
#pragma once

#include <initializer_list>
#include <string_view>

#include "settings/schema.h"
#include "settings/store.h"

namespace tessellum {

// Puts every stored value into the record as its control would take it. A value that is missing
// or stored as another type leaves the field as it was.
void ReadStoredValues(SettingsStore& store, Settings& settings);

// Writes the named fields, in the order given.
void WriteValues(SettingsStore& store, const Settings& settings,
                 std::initializer_list<std::string_view> names);

// Every field in the schema's order; user-defined hotkeys only when a combination is set.
void WriteAllValues(SettingsStore& store, const Settings& settings);

// What a run started for one shot leaves behind: the work mode and the two file counters.
void WriteOneShotValues(SettingsStore& store, const Settings& settings);

}  // namespace tessellum
