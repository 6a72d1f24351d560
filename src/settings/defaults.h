// The defaults that depend on the machine: special folders, the system's chime, installed fonts.
#pragma once

#include <string>
#include <vector>

#include "lang/strings.h"
#include "settings/settings.h"
#include "settings/settings_view.h"

namespace tessellum {

enum class SpecialFolder { Pictures, Documents, Windows };

// Port: what the derived defaults ask of the system.
class DefaultsEnvironment {
 public:
  virtual ~DefaultsEnvironment() = default;
  // The folder's file-system path, created when missing; empty when the system has none.
  virtual std::string GetSpecialPath(SpecialFolder folder) = 0;
  virtual bool FileExists(const std::string& path) = 0;
  // Installed screen font families, in any order.
  virtual std::vector<std::string> InstalledFontFamilies() = 0;
  // The English name of the language of the user's locale; empty when the query fails.
  virtual std::string LocaleLanguageName() = 0;
};

// The installed families as the font list shows them: sorted without regard to letter case.
std::vector<std::string> SortedFontList(std::vector<std::string> families);

// The font-choice rule: `name` when the list holds it exactly (letter case counts), else "Arial",
// "Times New Roman", "MS Sans Serif", else the first font of the list; empty for an empty list.
std::string ChosenFont(const std::vector<std::string>& sortedFonts, const std::string& name);

// The Windows folder's "\Media\chimes.wav" when it exists, else empty.
std::string GetDefaultAudiofile(DefaultsEnvironment& environment);

// Fills the derived defaults into a record that otherwise holds its built-in values: the font is
// "Arial" until the font-choice rule meets it, and the shot sound plays the system's chime where
// there is one.
void SetDefaultSettings(Settings& settings, DefaultsEnvironment& environment, const Strings& strings);

// The interface language the system asks for, put into the record and the
// string lookup.
void ChooseSystemLanguage(Settings& settings, DefaultsEnvironment& environment, Strings& strings);

}  // namespace tessellum
