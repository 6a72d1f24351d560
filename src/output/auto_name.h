// The automatic file names of the autosave and series modes.
#pragma once

#include <string>

#include "output/clock.h"

namespace tessellum {

// The name part for a name format: 0 "dd,mm,yy(hh-mm-ss)", 1 "hh-mm-ss(dd,mm,yy)", 2 the text (or
// "Screenshot-" when empty) followed by the counter in decimal.
std::string AutoNamePart(int nameFormat, const std::string& text, int counter, const LocalTime& now);

// The counter after a numbered name was used: 99999 wraps to 0.
int NextCounter(int counter);

// Directory, a backslash unless the directory already ends with one, and the name part.
std::string AutoNameStem(const std::string& directory, const std::string& namePart);

}  // namespace tessellum
