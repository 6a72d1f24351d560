/*
 * Keeps keys and values in nested maps and logs opens, writes, deletions and closes as strings in
 * `calls`. Open decides whether a handle is given and whether it may write; the handle then works
 * directly on the store's maps, so its changes are visible at once. Tests set up and inspect the
 * same maps through the Set and lookup methods, which log nothing, and Written and Changes filter
 * the log by its text. The wording of the entries therefore has to stay in step with those
 * filters.
 */
#include "fakes/fake_key_value_store.h"

namespace tessellum::testing {

class FakeStoredKey : public StoredKey {
 public:
  FakeStoredKey(FakeKeyValueStore& store, std::string name, bool writable)
      : store_(store), name_(std::move(name)), writable_(writable) {}
  // The close is logged on destruction, so the store must outlive its handles.
  ~FakeStoredKey() override { store_.calls.push_back("close " + name_); }

  bool HasValue(std::string_view name) override { return Values().count(std::string(name)) != 0; }

  std::optional<std::int32_t> ReadNumber(std::string_view name) override {
    auto it = Values().find(std::string(name));
    // A value of another type counts as absent; nothing is converted between numbers and text.
    if (it == Values().end() || it->second.type != FakeValue::Type::Number) return std::nullopt;
    return it->second.number;
  }

  std::optional<std::string> ReadText(std::string_view name) override {
    auto it = Values().find(std::string(name));
    if (it == Values().end() || it->second.type != FakeValue::Type::Text) return std::nullopt;
    return it->second.text;
  }

  bool WriteNumber(std::string_view name, std::int32_t value) override {
    return Write(name, {FakeValue::Type::Number, value, {}});
  }

  bool WriteText(std::string_view name, const std::string& value) override {
    return Write(name, {FakeValue::Type::Text, 0, value});
  }

  bool DeleteValue(std::string_view name) override {
    store_.calls.push_back("delete " + name_ + "\\" + std::string(name));
    // A read-only handle stops before the erase. False also means that there was no such value.
    return writable_ && Values().erase(std::string(name)) != 0;
  }

 private:
  // Looked up by name on each use, so a handle whose key was removed by DeleteTree creates it
  // again, empty, on its next access.
  std::map<std::string, FakeValue>& Values() { return store_.keys[name_]; }

  bool Write(std::string_view name, FakeValue value) {
    store_.calls.push_back("write " + name_ + "\\" + std::string(name));
    // Counted before the checks, so refused writes use up an index too. The counter belongs to the
    // store and runs on across handles: with failingWrite 2, writes 0 and 1 can pass and later
    // ones fail.
    int index = store_.writes_++;
    if (!writable_ || (store_.failingWrite >= 0 && index >= store_.failingWrite)) return false;
    Values()[std::string(name)] = std::move(value);
    return true;
  }

  FakeKeyValueStore& store_;
  std::string name_;
  bool writable_;
};

std::string FakeKeyValueStore::FullName(StoreScope scope, std::string_view path) {
  return (scope == StoreScope::CurrentUser ? "HKCU\\" : "HKLM\\") + std::string(path);
}

std::unique_ptr<StoredKey> FakeKeyValueStore::Open(StoreScope scope, std::string_view path,
                                                   KeyAccess access) {
  const std::string name = FullName(scope, path);
  const char* how = access == KeyAccess::Read ? "read" : access == KeyAccess::ReadWrite ? "readwrite" : "create";
  std::string call = "open " + name + " " + how;
  bool writable = access != KeyAccess::Read;
  // A key in `readOnly` refuses both ReadWrite and Create but can still be opened for reading.
  bool refused = writable && readOnly.count(name) != 0;
  bool missing = !KeyExists(name) && access != KeyAccess::Create;
  if (refused || missing) {
    calls.push_back(call + " -> none");
    return nullptr;
  }
  calls.push_back(call);
  keys[name];  // created when missing
  return std::make_unique<FakeStoredKey>(*this, name, writable);
}

bool FakeKeyValueStore::DeleteTree(StoreScope scope, std::string_view path) {
  const std::string name = FullName(scope, path);
  calls.push_back("delete tree " + name);
  bool found = false;
  for (auto it = keys.begin(); it != keys.end();) {
    // The added backslash limits the match to subkeys: deleting "HKCU\A" takes "HKCU\A\B" but
    // leaves "HKCU\AB".
    if (it->first == name || it->first.starts_with(name + "\\")) {
      it = keys.erase(it);
      found = true;
    } else {
      ++it;
    }
  }
  return found;
}

void FakeKeyValueStore::SetNumber(const std::string& key, const std::string& name, std::int32_t value) {
  keys[key][name] = {FakeValue::Type::Number, value, {}};
}

void FakeKeyValueStore::SetText(const std::string& key, const std::string& name, const std::string& value) {
  keys[key][name] = {FakeValue::Type::Text, 0, value};
}

void FakeKeyValueStore::SetBinary(const std::string& key, const std::string& name) {
  // No bytes are kept. Has finds such a value, while the number and text reads return nothing.
  keys[key][name] = {FakeValue::Type::Binary, 0, {}};
}

const FakeValue* FakeKeyValueStore::Find(const std::string& key, const std::string& name) const {
  // Uses find rather than operator[], which would add the key and make KeyExists true.
  auto k = keys.find(key);
  if (k == keys.end()) return nullptr;
  auto v = k->second.find(name);
  return v == k->second.end() ? nullptr : &v->second;
}

std::optional<std::int32_t> FakeKeyValueStore::Number(const std::string& key, const std::string& name) const {
  const FakeValue* value = Find(key, name);
  if (!value || value->type != FakeValue::Type::Number) return std::nullopt;
  return value->number;
}

std::optional<std::string> FakeKeyValueStore::Text(const std::string& key, const std::string& name) const {
  const FakeValue* value = Find(key, name);
  if (!value || value->type != FakeValue::Type::Text) return std::nullopt;
  return value->text;
}

bool FakeKeyValueStore::Has(const std::string& key, const std::string& name) const {
  return Find(key, name) != nullptr;
}

std::vector<std::string> FakeKeyValueStore::Written(const std::string& key) const {
  std::vector<std::string> names;
  const std::string prefix = "write " + key + "\\";
  for (const std::string& call : calls) {
    if (call.starts_with(prefix)) names.push_back(call.substr(prefix.size()));
  }
  return names;
}

std::vector<std::string> FakeKeyValueStore::Changes() const {
  std::vector<std::string> changes;
  for (const std::string& call : calls) {
    // A refused open ends in " -> none" and so is not counted, but a Create open of an existing
    // key is. The "delete " prefix below also covers "delete tree ".
    bool creates = call.starts_with("open ") && call.ends_with(" create");
    if (call.starts_with("write ") || call.starts_with("delete ") || creates) changes.push_back(call);
  }
  return changes;
}

}  // namespace tessellum::testing
