// The installed font families, enumerated once and only when something first needs them, and the
// font-choice rule on the record's font. Asking the system for its fonts costs a start that shows
// no page and stamps no inscription, so the load keeps the stored name as it is: the Watermark
// page, when it is built, and a shot's inscription apply the rule before they use the font.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "settings/defaults.h"
#include "settings/settings.h"

namespace tessellum {

class FontChoice {
 public:
  explicit FontChoice(DefaultsEnvironment& environment) : environment_(environment) {}

  // The installed families, sorted as the font list shows them.
  const std::vector<std::string>& SortedFonts();

  // The record's font by the font-choice rule, once after the load: a stored font that is not
  // installed gives way. Later the font can only be chosen from the list or imported, which
  // applies the rule itself.
  void CheckRecordFont(Settings& settings);

 private:
  DefaultsEnvironment& environment_;
  std::optional<std::vector<std::string>> fonts_;
  bool checked_ = false;
};

}  // namespace tessellum
