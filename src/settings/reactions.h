// What the settings pages do when a load or an import puts a value into a control: the control's
// own reaction to a change, and the enabling of the controls that depend on it.
#pragma once

#include "settings/schema.h"
#include "settings/settings_view.h"

namespace tessellum {

// A load runs during start-up, before the hotkey and tray handlers are bound, and only enables the
// dependent controls; an import runs later and sets their state both ways.
enum class ReadPhase { Load, Import };

// The reaction of the field's control to a change of its value.
void ReactToChange(const SettingField& field, const Settings& settings, SettingsView& view,
                   ReadPhase phase);

// The enabling that follows the field's place in the read order, whether or not it was stored.
void EnableDependentControls(const SettingField& field, const Settings& settings, SettingsView& view,
                             ReadPhase phase);

}  // namespace tessellum
