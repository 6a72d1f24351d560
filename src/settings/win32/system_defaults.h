// What the derived defaults ask of Windows: shell folders, files and the installed fonts.
#pragma once

#include "settings/defaults.h"

namespace tessellum {

class SystemDefaults : public DefaultsEnvironment {
 public:
  std::string GetSpecialPath(SpecialFolder folder) override;
  bool FileExists(const std::string& path) override;
  std::vector<std::string> InstalledFontFamilies() override;
  std::string LocaleLanguageName() override;
};

}  // namespace tessellum
