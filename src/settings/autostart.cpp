#include "settings/autostart.h"

namespace tessellum {

namespace {

bool RunValueExists(KeyValueStore& store, StoreScope scope) {
  auto key = store.Open(scope, kRunKey, KeyAccess::Read);
  return key && key->HasValue(kAutostartValue);
}

void UpdateRunValue(KeyValueStore& store, StoreScope scope, bool wanted, const std::string& command) {
  auto key = store.Open(scope, kRunKey, KeyAccess::Create);
  if (!key) return;
  if (key->HasValue(kAutostartValue)) {
    if (!wanted) {
      key->DeleteValue(kAutostartValue);
    } else if (key->ReadText(kAutostartValue) != command) {
      key->DeleteValue(kAutostartValue);
      key->WriteText(kAutostartValue, command);
    }
  } else if (wanted) {
    key->WriteText(kAutostartValue, command);
  }
}

void DeleteRunValue(KeyValueStore& store, StoreScope scope) {
  auto key = store.Open(scope, kRunKey, KeyAccess::ReadWrite);
  if (key && key->HasValue(kAutostartValue)) key->DeleteValue(kAutostartValue);
}

}  // namespace

std::string AutostartCommand(const std::string& programPath) { return '"' + programPath + '"'; }

AutostartChoice ProbeAutostart(KeyValueStore& store, AutostartChoice current) {
  if (RunValueExists(store, StoreScope::CurrentUser)) current = AutostartChoice::CurrentUser;
  if (RunValueExists(store, StoreScope::LocalMachine)) current = AutostartChoice::AllUsers;
  return current;
}

void UpdateAutostart(KeyValueStore& store, AutostartChoice choice, bool isAdmin,
                     const std::string& programPath) {
  const std::string command = AutostartCommand(programPath);
  if (isAdmin) {
    UpdateRunValue(store, StoreScope::LocalMachine, choice == AutostartChoice::AllUsers, command);
  }
  UpdateRunValue(store, StoreScope::CurrentUser, choice == AutostartChoice::CurrentUser, command);
}

std::array<bool, 3> AutostartItemsEnabled(bool isAdmin, AutostartChoice choice) {
  if (isAdmin) return {true, true, true};
  bool locked = choice == AutostartChoice::AllUsers;
  return {!locked, false, !locked};
}

void DeleteAutostartValues(KeyValueStore& store, bool isAdmin) {
  if (isAdmin) DeleteRunValue(store, StoreScope::LocalMachine);
  DeleteRunValue(store, StoreScope::CurrentUser);
}

}  // namespace tessellum
