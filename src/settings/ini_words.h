// The two rules every reader and writer of a settings file shares: what a blank around a name or
// a value is, and that names are the same without regard to letter case.
#pragma once

#include <algorithm>
#include <string_view>

namespace tessellum {

inline bool IsIniBlank(char c) { return c == ' ' || c == '\t'; }

inline std::string_view TrimmedIniWord(std::string_view text) {
  while (!text.empty() && IsIniBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsIniBlank(text.back())) text.remove_suffix(1);
  return text;
}

inline bool SameIniName(std::string_view a, std::string_view b) {
  const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [&](unsigned char x, unsigned char y) { return lower(x) == lower(y); });
}

}  // namespace tessellum
