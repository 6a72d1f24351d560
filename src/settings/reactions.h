// What the program does when a value of the record changes by a load, an import or the user's edit
// on a page: the reaction of the value's control (the window's place on top, the hotkeys, the tray).
#pragma once

#include "settings/schema.h"
#include "settings/settings_view.h"

namespace tessellum {

// Where a change of the record comes from. A load runs during start-up, before the hotkey and tray
// handlers are bound; an import and the user's edit come later.
enum class ChangeOrigin { Load, Import, UserEdit };

// The reaction of the field's control to a change of its value, which the record holds already.
void ReactToChange(const SettingField& field, const Settings& settings, SettingsReactions& view,
                   ChangeOrigin origin);

}  // namespace tessellum
