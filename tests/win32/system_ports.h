// The settings flows' ports as the program has them on this system, but for the pages and the
// message boxes, which are fakes that record what they are given.
#pragma once

#include <windows.h>

#include <string>

#include "fakes/fake_message_boxes.h"
#include "fakes/fake_settings_view.h"
#include "hotkeys/win32/layout_key_names.h"
#include "lang/win32/resource_strings.h"
#include "settings/settings_ports.h"
#include "settings/win32/system_defaults.h"

namespace tessellum::testing {

struct SystemPorts {
  explicit SystemPorts(KeyValueStore& store, std::string programPath = "C:\\t.exe")
      : ports{store, messages, strings, environment, view, keyNames, std::move(programPath)} {}

  ResourceStringTable table{GetModuleHandleW(nullptr)};  // no texts in a test program
  Strings strings{table};
  SystemDefaults environment;
  FakeSettingsView view;
  FakeMessageBoxes messages;
  LayoutKeyNames keyNames;
  SettingsPorts ports;
};

}  // namespace tessellum::testing
