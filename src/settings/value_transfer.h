// Reading the settings record from a stored place, registry key or INI section, and writing it
// there, driven by the schema.
#pragma once

#include <span>

#include "settings/key_names.h"
#include "lang/strings.h"
#include "settings/defaults.h"
#include "settings/reactions.h"
#include "settings/schema.h"
#include "settings/settings_view.h"
#include "settings/key_value_store.h"

namespace tessellum {

struct ReadContext {
  SettingsView view;
  DefaultsEnvironment& environment;  // the installed fonts, for the font-choice rule
  const KeyNames& keyNames;          // for user-defined hotkeys
  Strings& strings;                  // follows the interface language
  ChangeOrigin origin;
};

// Puts each stored value of `order` into its field as a user's change would put it: a missing
// value (or one of another type, or a text that is no number) leaves the field as it was; a number
// is brought into its range, and one that is none of its choices keeps the field as it was; each
// changed field sets off its reactions.
void ReadValues(ValueSource& source, std::span<const SettingField* const> order, Settings& settings,
                const ReadContext& context);

// Every field in the schema's order, AppVersion first: nothing for a group of radio buttons with
// none ticked, nothing for a user-defined hotkey without a combination. Stops at the first value
// that cannot be written and returns false.
bool WriteAllValues(ValueSink& sink, const Settings& settings);

// What a run started for one shot leaves behind: the work mode and the two file counters.
bool WriteOneShotValues(ValueSink& sink, const Settings& settings);

}  // namespace tessellum
