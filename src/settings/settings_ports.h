// The ports the settings flows work through, bundled as the main window hands them over.
#pragma once

#include <string>

#include "settings/message_box.h"
#include "settings/key_names.h"
#include "lang/strings.h"
#include "settings/defaults.h"
#include "settings/settings_view.h"
#include "settings/value_transfer.h"
#include "settings/key_value_store.h"

namespace tessellum {

struct SettingsPorts {
  KeyValueStore& store;
  MessageBoxes& messages;
  Strings& strings;
  DefaultsEnvironment& environment;
  SettingsView view;
  const KeyNames& keyNames;
  std::string programPath;  // the program file's full path, for the Run values

  ReadContext ReadingFor(ChangeOrigin origin) { return {view, environment, keyNames, strings, origin}; }
};

}  // namespace tessellum
