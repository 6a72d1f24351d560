// Start at logon: the value "Tessellum" in the Run key of the machine (all users) or of the user,
// found by the load and brought in line with the chosen item by the save.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "settings/key_value_store.h"

namespace tessellum {

// The items of the autostart group.
enum class AutostartChoice { Disabled = 0, AllUsers = 1, CurrentUser = 2 };

inline constexpr std::string_view kAutostartValue = "Tessellum";

// The value's data: the program's full path in double quotes, so that a path with blanks cannot
// be taken for another program followed by arguments.
std::string AutostartCommand(const std::string& programPath);

// The choice the Run values show: the user's value gives CurrentUser, the machine's value AllUsers
// (which wins); `current` when neither is there. The data is not looked at.
AutostartChoice ProbeAutostart(KeyValueStore& store, AutostartChoice current);

// Writes the quoted path into the chosen key (rewriting a value that is not exactly it) and deletes
// the value from the other; the machine's key only for an administrator.
void UpdateAutostart(KeyValueStore& store, AutostartChoice choice, bool isAdmin,
                     const std::string& programPath);

// Which items of the autostart group can be chosen: without administrator rights never the
// all-users item, and none at all while it is the choice, so that it cannot be changed.
std::array<bool, 3> AutostartItemsEnabled(bool isAdmin, AutostartChoice choice);

// Deletes both values; the machine's only for an administrator.
void DeleteAutostartValues(KeyValueStore& store, bool isAdmin);

}  // namespace tessellum
