// Exporting the settings to an INI file and importing them from one (the Export and Import buttons
// of the settings page). Neither touches the registry: the next save writes what was imported.
#pragma once

#include <string>
#include <string_view>

#include "settings/exchange_dialogs.h"
#include "settings/ini_file.h"
#include "settings/settings_ports.h"

namespace tessellum {

inline constexpr std::string_view kExportFileName = "tesselum.ini";

// The file an export writes for the chosen name: an ".ini" extension in any letter case becomes
// ".ini"; any other name gets ".ini" appended.
std::string ExportTargetName(const std::string& chosen);

// Asks for a file and writes AppVersion 300 and every field into its settings section; a file that
// cannot be written is reported with the save-error message and left as it was.
void ExportSettings(Settings& settings, SettingsPorts& ports, ExchangeDialogs& dialogs, IniFiles& files);

// Asks for a file and puts every key of its settings section into the record, after the version
// questions; a file that cannot be read is said so, by name. Then the interface texts are set
// again, whatever happened.
void ImportSettings(Settings& settings, SettingsPorts& ports, ExchangeDialogs& dialogs, IniFiles& files);

}  // namespace tessellum
