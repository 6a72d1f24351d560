// The string table of the program module, and the language of the user's Windows locale.
#pragma once

#include <windows.h>

#include <string>

#include "lang/strings.h"

namespace tessellum {

class ResourceStringTable : public StringTable {
 public:
  explicit ResourceStringTable(HINSTANCE module) : module_(module) {}
  std::string Text(int id) const override;

 private:
  HINSTANCE module_;
};

// A text of the user's default locale (GetLocaleInfo with LOCALE_USER_DEFAULT); empty on failure.
std::string GetWindowsLanguage(LCTYPE kind);

}  // namespace tessellum
