// Every port of the settings flows as a fake, bundled as the main window bundles the real ones.
#pragma once

#include <string>

#include "fakes/fake_defaults_environment.h"
#include "fakes/fake_ini_file.h"
#include "fakes/fake_key_names.h"
#include "fakes/fake_key_value_store.h"
#include "fakes/fake_message_boxes.h"
#include "fakes/fake_settings_view.h"
#include "fakes/program_strings.h"
#include "fakes/sample_settings.h"
#include "settings/schema.h"
#include "settings/settings_ports.h"

namespace tessellum::testing {

inline const std::string kProgramPath = "C:\\Program Files\\Tessellum\\tessellum.exe";

struct SettingsRig {
  FakeKeyValueStore store;
  FakeMessageBoxes messages;
  ProgramStrings table;
  Strings strings{table};
  FakeDefaultsEnvironment environment;
  FakeSettingsView view;
  FakeKeyNames keyNames;
  FakeIniFiles files;
  FakeExchangeDialogs dialogs;
  SettingsPorts ports{store, messages, strings, environment, view, keyNames, kProgramPath};

  std::string English(int id) const { return table.Text(id + kEnglishIdOffset); }
  std::string Russian(int id) const { return table.Text(id); }

  // Stores a record in the settings key as a save of this version would.
  void StoreSettings(const Settings& settings) {
    for (const SettingField& field : SettingsSchema()) {
      if (field.Type() == ValueType::String) {
        store.SetText(kSettingsKeyName, std::string(field.name), StoredText(settings, field));
      } else {
        store.SetNumber(kSettingsKeyName, std::string(field.name), StoredNumber(settings, field));
      }
    }
  }
};

}  // namespace tessellum::testing
