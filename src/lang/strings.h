// Text lookup by identifier in the chosen interface language.
#pragma once

#include <string>
#include <string_view>

namespace tessellum {

// 0 Russian, 1 English: the item index of the language list.
using LanguageId = int;
inline constexpr LanguageId kRussian = 0;
inline constexpr LanguageId kEnglish = 1;

// The English text of base id n is stored under n + kEnglishIdOffset.
inline constexpr int kEnglishIdOffset = 1000;

// Port: the program module's string table. Returns the UTF-8 text stored under the id, or an empty
// string when the id has none.
class StringTable {
 public:
  virtual ~StringTable() = default;
  virtual std::string Text(int id) const = 0;
};

class Strings {
 public:
  explicit Strings(const StringTable& table) : table_(table) {}

  // The interface starts in English until the settings or the system say otherwise.
  LanguageId Language() const { return language_; }
  void SetLanguage(LanguageId language) { language_ = language; }

  // The text of a base id in the current language; an id without text gives an empty string.
  // A language other than Russian or English (a stray stored value) reads the English texts, so
  // that the interface never goes blank.
  std::string Lookup(int id) const;

 private:
  const StringTable& table_;
  LanguageId language_ = kEnglish;
};

// The language chosen from the system: Russian when the English name of the user's locale language
// is "russian" in any letter case, English for anything else, a failed query (empty) included.
LanguageId LanguageFromLocaleName(std::string_view englishLanguageName);

}  // namespace tessellum
