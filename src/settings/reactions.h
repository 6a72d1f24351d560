// What the program does when a load or an import puts a value into the record: the reaction of the
// value's control to a change (the mode menu, the window's place on top, the hotkeys, the tray).
#pragma once

#include "settings/schema.h"
#include "settings/settings_view.h"

namespace tessellum {

// A load runs during start-up, before the hotkey and tray handlers are bound; an import runs later.
enum class ReadPhase { Load, Import };

// The reaction of the field's control to a change of its value.
void ReactToChange(const SettingField& field, const Settings& settings, SettingsView& view,
                   ReadPhase phase);

}  // namespace tessellum
