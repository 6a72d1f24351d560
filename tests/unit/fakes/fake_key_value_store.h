// An in-memory registry that records every call in order, so that a test can say which keys were
// opened how and which values were written, read or deleted.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "settings/key_value_store.h"

namespace tessellum::testing {

// Full key names as the tests write them.
inline const std::string kSettingsKeyName = "HKCU\\Software\\Tessellum";
inline const std::string kUserRunKeyName = "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Run";
inline const std::string kMachineRunKeyName = "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Run";

struct FakeValue {
  enum class Type { Number, Text, Binary };
  Type type = Type::Number;
  std::int32_t number = 0;
  std::string text;
};

class FakeKeyValueStore : public KeyValueStore {
 public:
  std::map<std::string, std::map<std::string, FakeValue>> keys;
  // Keys that cannot be opened with full access (as the machine's keys for a user).
  std::set<std::string> readOnly;
  // Writes fail from this one on (counted from 0 over the store's life); -1: none fails.
  int failingWrite = -1;
  // "open <key> read|readwrite|create", "... -> none" when it failed, "write <key>\<name>",
  // "delete <key>\<name>", "delete tree <key>", "close <key>".
  std::vector<std::string> calls;

  std::unique_ptr<StoredKey> Open(StoreScope scope, std::string_view path, KeyAccess access) override;
  bool DeleteTree(StoreScope scope, std::string_view path) override;

  static std::string FullName(StoreScope scope, std::string_view path);

  void SetNumber(const std::string& key, const std::string& name, std::int32_t value);
  void SetText(const std::string& key, const std::string& name, const std::string& value);
  void SetBinary(const std::string& key, const std::string& name);
  std::optional<std::int32_t> Number(const std::string& key, const std::string& name) const;
  std::optional<std::string> Text(const std::string& key, const std::string& name) const;
  bool Has(const std::string& key, const std::string& name) const;
  bool KeyExists(const std::string& key) const { return keys.count(key) != 0; }

  // The names written into a key, in order.
  std::vector<std::string> Written(const std::string& key) const;
  // The calls that change something: writes, deletions, key creations.
  std::vector<std::string> Changes() const;

 private:
  friend class FakeStoredKey;
  const FakeValue* Find(const std::string& key, const std::string& name) const;
  int writes_ = 0;
};

}  // namespace tessellum::testing
