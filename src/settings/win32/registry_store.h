// The registry as the settings' key/value store: REG_DWORD numbers and REG_SZ texts (REG_EXPAND_SZ
// read as it stands), each key opened for one operation and flushed when it is closed.
#pragma once

#include <windows.h>

#include "settings/key_value_store.h"

namespace tessellum {

class RegistryStore : public KeyValueStore {
 public:
  // The roots stand for the user's and the machine's hives; tests give keys of their own.
  explicit RegistryStore(HKEY currentUser = HKEY_CURRENT_USER, HKEY localMachine = HKEY_LOCAL_MACHINE)
      : currentUser_(currentUser), localMachine_(localMachine) {}

  std::unique_ptr<StoredKey> Open(StoreScope scope, std::string_view path, KeyAccess access) override;
  bool DeleteTree(StoreScope scope, std::string_view path) override;

 private:
  HKEY Root(StoreScope scope) const {
    return scope == StoreScope::CurrentUser ? currentUser_ : localMachine_;
  }

  HKEY currentUser_;
  HKEY localMachine_;
};

}  // namespace tessellum
