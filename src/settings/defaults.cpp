#include "settings/defaults.h"

#include <algorithm>
#include <array>

#include "lang/text_ids.h"

namespace tessellum {

namespace {

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool LessIgnoringCase(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return LowerAscii(x) < LowerAscii(y); });
}

std::string WithTrailingBackslash(std::string path) {
  if (path.empty() || path.back() != '\\') path += '\\';
  return path;
}

}  // namespace

std::vector<std::string> SortedFontList(std::vector<std::string> families) {
  std::stable_sort(families.begin(), families.end(), LessIgnoringCase);
  return families;
}

std::string ChosenFont(const std::vector<std::string>& sortedFonts, const std::string& name) {
  const std::array<std::string, 4> wanted = {name, "Arial", "Times New Roman", "MS Sans Serif"};
  for (const std::string& font : wanted) {
    if (std::find(sortedFonts.begin(), sortedFonts.end(), font) != sortedFonts.end()) return font;
  }
  return sortedFonts.empty() ? std::string() : sortedFonts.front();
}

std::string GetDefaultAudiofile(DefaultsEnvironment& environment) {
  std::string windows = environment.GetSpecialPath(SpecialFolder::Windows);
  if (windows.empty()) return {};
  std::string chimes = WithTrailingBackslash(windows) + "Media\\chimes.wav";
  return environment.FileExists(chimes) ? chimes : std::string();
}

void SetDefaultSettings(Settings& settings, DefaultsEnvironment& environment, const Strings& strings) {
  settings.InscriptionText = strings.Lookup(kTextInscriptionExample);
  // Sound event 1, the shot, plays the system's chimes when there are any.
  std::string& shotFile = settings.AudioFilePaths[0];
  shotFile = GetDefaultAudiofile(environment);

  std::string base = environment.GetSpecialPath(SpecialFolder::Pictures);
  if (base.empty()) base = environment.GetSpecialPath(SpecialFolder::Documents);
  if (!base.empty()) {
    base = WithTrailingBackslash(base);
    settings.DirAutosave = base + "Screenshots\\";
    settings.DirSaveSerial = base + "Screenshots\\Continuous\\";
  }

  if (!shotFile.empty()) {
    settings.SoundEvents[0] = true;
    settings.Sounds[0] = 1;
  }
  settings.TrayIconEnabled = true;
  // The font-choice rule applies to it when the font is first needed (FontChoice).
  settings.FontName = "Arial";
}

void ChooseSystemLanguage(Settings& settings, DefaultsEnvironment& environment, Strings& strings) {
  settings.Language = LanguageFromLocaleName(environment.LocaleLanguageName());
  strings.SetLanguage(settings.Language);
}

}  // namespace tessellum
