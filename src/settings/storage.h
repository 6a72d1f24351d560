// Moving the settings between the record (the controls) and a stored place, registry key or INI
// section, driven by the schema.
#pragma once

#include <span>

#include "hotkeys/key_names.h"
#include "lang/strings.h"
#include "settings/defaults.h"
#include "settings/reactions.h"
#include "settings/schema.h"
#include "settings/settings_view.h"
#include "settings/store.h"

namespace tessellum {

struct ReadContext {
  SettingsView& view;
  DefaultsEnvironment& environment;  // the installed fonts, for the font-choice rule
  const KeyNames& keyNames;          // for user-defined hotkeys
  Strings& strings;                  // follows the interface language
  ChangeOrigin origin;
};

// Puts each stored value of `order` into its control as a user's change would put it: a missing
// value (or one of another type, or a text that is no number) leaves the control as it was; the
// control brings a number into its range or keeps its value for a number that is none of its
// choices; the controls react and the dependent controls are enabled.
void ReadValues(ValueSource& source, std::span<const SettingField* const> order, Settings& settings,
                const ReadContext& context);

// Every field in the schema's order, AppVersion first: nothing for a group of radio buttons with
// none ticked, nothing for a user-defined hotkey without a combination. Stops at the first value
// that cannot be written and returns false.
bool WriteAllValues(ValueSink& sink, const Settings& settings);

// What a run started for one shot leaves behind: the work mode and the two file counters.
bool WriteOneShotValues(ValueSink& sink, const Settings& settings);

}  // namespace tessellum
