#include "settings/ini_section.h"

namespace tessellum {

namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<std::int32_t> ParseIniInteger(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  int base = 10;
  if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text.remove_prefix(2);
  } else if (!text.empty() && text.front() == '$') {
    base = 16;
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;

  // Hexadecimal covers all 32 bits (colours, -1 as $FFFFFFFF); decimal the signed range.
  const std::uint64_t limit = base == 16 ? 0xFFFFFFFFull
                              : negative ? 0x80000000ull
                                         : 0x7FFFFFFFull;
  std::uint64_t value = 0;
  for (char c : text) {
    int digit = HexDigit(c);
    if (digit < 0 || digit >= base) return std::nullopt;
    value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
    if (value > limit) return std::nullopt;
  }
  auto bits = static_cast<std::uint32_t>(value);
  if (negative) bits = 0u - bits;
  return static_cast<std::int32_t>(bits);
}

std::string CutToCharacters(std::string text, size_t limit) {
  size_t characters = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // Every byte but a continuation byte begins a character.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && characters++ == limit) {
      text.resize(i);
      break;
    }
  }
  return text;
}

IniSection::IniSection(IniFile& file, std::string_view section) : file_(file), section_(section) {
  for (const std::string& key : file_.Keys(section_)) keys_.insert(Lower(key));
}

bool IniSection::Has(std::string_view name) const { return keys_.count(Lower(name)) != 0; }

std::optional<std::int32_t> IniSection::ReadNumber(std::string_view name) {
  if (!Has(name)) return std::nullopt;
  return ParseIniInteger(file_.ReadText(section_, name));
}

std::optional<std::string> IniSection::ReadText(std::string_view name) {
  if (!Has(name)) return std::nullopt;
  return CutToCharacters(file_.ReadText(section_, name), kIniTextLimit);
}

bool IniSection::WriteNumber(std::string_view name, std::int32_t value) {
  return file_.WriteText(section_, name, std::to_string(value));
}

bool IniSection::WriteText(std::string_view name, const std::string& value) {
  return file_.WriteText(section_, name, value);
}

}  // namespace tessellum
