// The settings section of an INI file as a place to read and write values, with the file's
// encodings: decimal numbers (hexadecimal after "0x" or "$" accepted on read), booleans as numbers,
// texts as they are but cut to 2047 characters on read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "settings/ini_file.h"
#include "settings/key_value_store.h"

namespace tessellum {

inline constexpr std::string_view kIniSection = "Tessellum Settings";
inline constexpr size_t kIniTextLimit = 2047;

// An integer written as decimal digits with an optional sign, or as hexadecimal after "0x" or "$"
// (up to 32 bits, read as a signed number); nothing for any other text.
std::optional<std::int32_t> ParseIniInteger(std::string_view text);

// The first `limit` characters of a UTF-8 text (not cutting a character in two).
std::string CutToCharacters(std::string text, size_t limit);

class IniSection : public ValueSource, public ValueSink {
 public:
  IniSection(IniFile& file, std::string_view section);

  // Whether the section exists and has at least one key.
  bool HasKeys() const { return !keys_.empty(); }

  // Nothing for a missing key and for one whose text is not a number.
  std::optional<std::int32_t> ReadNumber(std::string_view name) override;
  std::optional<std::string> ReadText(std::string_view name) override;
  bool WriteNumber(std::string_view name, std::int32_t value) override;
  bool WriteText(std::string_view name, const std::string& value) override;

 private:
  bool Has(std::string_view name) const;

  IniFile& file_;
  std::string section_;
  std::unordered_set<std::string> keys_;  // lower case
};

}  // namespace tessellum
