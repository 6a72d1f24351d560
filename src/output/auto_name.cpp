/*
 * Builds automatic file names from the time or a counter, and joins them to their directory.
 */
#include "output/auto_name.h"

#include <cstdio>

namespace tessellum {

namespace {

std::string DatePart(const LocalTime& t) {
  return TwoDigits(t.day) + "," + TwoDigits(t.month) + "," + TwoDigits(t.year % 100);
}

std::string TimePart(const LocalTime& t) {
  // Hyphens, since Windows allows no colon in a file name.
  return TwoDigits(t.hour) + "-" + TwoDigits(t.minute) + "-" + TwoDigits(t.second);
}

}  // namespace

std::string AutoNamePart(int nameFormat, const std::string& text, int counter, const LocalTime& now) {
  switch (nameFormat) {
    case 0:
      return DatePart(now) + "(" + TimePart(now) + ")";
    case 1:
      return TimePart(now) + "(" + DatePart(now) + ")";
    default:
      // The counter is not padded: an empty text and 7 give "Screenshot-7".
      return (text.empty() ? std::string("Screenshot-") : text) + std::to_string(counter);
  }
}

int NextCounter(int counter) { return counter >= 99999 ? 0 : counter + 1; }

std::string AutoNameStem(const std::string& directory, const std::string& namePart) {
  // Both "C:\shots" and "C:\shots\" give "C:\shots\name".
  bool endsWithSeparator = !directory.empty() && directory.back() == '\\';
  return directory + (endsWithSeparator ? "" : "\\") + namePart;
}

}  // namespace tessellum
