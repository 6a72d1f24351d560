#include "lang/strings.h"

namespace tessellum {

std::string Strings::Lookup(int id) const {
  if (language_ == kRussian) return table_.Text(id);
  return table_.Text(id + kEnglishIdOffset);
}

LanguageId LanguageFromLocaleName(std::string_view englishLanguageName) {
  constexpr std::string_view kRussianName = "russian";
  if (englishLanguageName.size() != kRussianName.size()) return kEnglish;
  for (size_t i = 0; i < kRussianName.size(); ++i) {
    char c = englishLanguageName[i];
    // Only A to Z are folded, as the locale's English names are plain ASCII.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != kRussianName[i]) return kEnglish;
  }
  return kRussian;
}

}  // namespace tessellum
