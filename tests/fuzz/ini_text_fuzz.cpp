// Fuzzes the reader of settings files in UTF-8 without a byte-order mark: any bytes are told
// apart as an encoding, and a text read as a section gives keys that are each listed once,
// without blanks around them, and whose values read back.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "settings/ini_text.h"

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    if (lower(static_cast<unsigned char>(a[i])) != lower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  tessellum::DetectIniEncoding(bytes);
  const tessellum::IniText text(bytes);
  const auto keys = text.Keys("Tessellum Settings");
  for (size_t i = 0; i < keys.size(); ++i) {
    const std::string& key = keys[i];
    if (!key.empty() && (IsBlank(key.front()) || IsBlank(key.back()))) std::abort();
    for (size_t j = i + 1; j < keys.size(); ++j) {
      if (SameIgnoringCase(key, keys[j])) std::abort();
    }
    const std::string value = text.Value("tessellum settings", key);
    if (value.size() > size) std::abort();
  }
  return 0;
}
