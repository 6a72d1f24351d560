// Port: the system's store of named values in keys (the registry), for the user or the machine.
// Every operation opens its key, works on it and closes it again, its changes flushed at once.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tessellum {

enum class StoreScope { CurrentUser, LocalMachine };

enum class KeyAccess {
  Read,       // read only; a missing key is not created
  ReadWrite,  // full access; a missing key is not created
  Create,     // full access; a missing key is created
};

// Where settings are read from, value by value: a registry key or an INI section.
class ValueSource {
 public:
  virtual ~ValueSource() = default;
  // Nothing when the value is missing or cannot be read as this type.
  virtual std::optional<std::int32_t> ReadNumber(std::string_view name) = 0;
  virtual std::optional<std::string> ReadText(std::string_view name) = 0;
};

// Where settings are written to; false when the value could not be written.
class ValueSink {
 public:
  virtual ~ValueSink() = default;
  virtual bool WriteNumber(std::string_view name, std::int32_t value) = 0;
  virtual bool WriteText(std::string_view name, const std::string& value) = 0;
};

// An open key; closing it (destroying it) flushes what was changed. Numbers are 32-bit values of
// their own type, texts are plain or expandable strings read without expanding them; a value of any
// other type reads as nothing.
class StoredKey : public ValueSource, public ValueSink {
 public:
  virtual bool HasValue(std::string_view name) = 0;
  virtual bool DeleteValue(std::string_view name) = 0;
};

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;
  // Nothing when the key cannot be opened (or, without Create, does not exist).
  virtual std::unique_ptr<StoredKey> Open(StoreScope scope, std::string_view path, KeyAccess access) = 0;
  // Deletes the key with everything in it; false when there was none or it could not be deleted.
  virtual bool DeleteTree(StoreScope scope, std::string_view path) = 0;
};

// The program's settings key and the system's lists of programs started at logon.
inline constexpr std::string_view kSettingsKey = "Software\\Tessellum";
inline constexpr std::string_view kRunKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";

}  // namespace tessellum
