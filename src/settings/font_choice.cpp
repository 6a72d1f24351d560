#include "settings/font_choice.h"

namespace tessellum {

const std::vector<std::string>& FontChoice::SortedFonts() {
  if (!fonts_) fonts_ = SortedFontList(environment_.InstalledFontFamilies());
  return *fonts_;
}

void FontChoice::CheckRecordFont(Settings& settings) {
  if (checked_) return;
  checked_ = true;
  settings.FontName = ChosenFont(SortedFonts(), settings.FontName);
}

}  // namespace tessellum
