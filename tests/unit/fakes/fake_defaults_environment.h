// The machine as the derived defaults see it: folders, files, fonts and the locale's language.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "settings/defaults.h"

namespace tessellum::testing {

class FakeDefaultsEnvironment : public DefaultsEnvironment {
 public:
  std::map<SpecialFolder, std::string> folders;
  std::set<std::string> files;
  std::vector<std::string> fonts = {"Tahoma", "arial", "Arial", "Courier New"};
  std::string localeLanguage = "English";
  int fontQueries = 0;  // how often the fonts were enumerated

  std::string GetSpecialPath(SpecialFolder folder) override {
    auto it = folders.find(folder);
    return it == folders.end() ? std::string() : it->second;
  }
  bool FileExists(const std::string& path) override { return files.count(path) != 0; }
  std::vector<std::string> InstalledFontFamilies() override {
    ++fontQueries;
    return fonts;
  }
  std::string LocaleLanguageName() override { return localeLanguage; }
};

}  // namespace tessellum::testing
