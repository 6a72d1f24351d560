/*
 * Works out what an inscription says, how its font looks and where it stands, from settings and
 * measurements passed in; nothing is drawn here. The stamp is built from shared date and time
 * pieces and joined to the user's text. Placement needs the text's measured size, so the text and
 * font must be settled before InscriptionPosition is called.
 */
#include "inscription/inscription.h"

#include <algorithm>
#include <cstdio>

namespace tessellum {

std::string DateTimeStamp(int format, const LocalTime& now, std::string_view timeSeparator) {
  // A locale without a time separator would run hours, minutes and seconds together.
  const std::string separator = timeSeparator.empty() ? std::string(":") : std::string(timeSeparator);
  const std::string dayMonth = TwoDigits(now.day) + "." + TwoDigits(now.month);
  // The year keeps its last two digits, 2024 % 100 = 24. The date is joined with dots; the user's
  // separator goes only into the time.
  const std::string date = dayMonth + "." + TwoDigits(now.year % 100);
  const std::string hoursMinutes = TwoDigits(now.hour) + separator + TwoDigits(now.minute);
  const std::string time = hoursMinutes + separator + TwoDigits(now.second);
  // Formats 0 to 3 put the date first and 6 to 9 the time first, with the other part in brackets;
  // 4, 5, 10 and 11 give one part alone.
  switch (format) {
    case 0: return date + " (" + time + ")";
    case 1: return date + " (" + hoursMinutes + ")";
    case 2: return dayMonth + " (" + time + ")";
    case 3: return dayMonth + " (" + hoursMinutes + ")";
    case 4: return date;
    case 5: return dayMonth;
    case 6: return time + " (" + date + ")";
    case 7: return time + " (" + dayMonth + ")";
    case 8: return hoursMinutes + " (" + date + ")";
    case 9: return hoursMinutes + " (" + dayMonth + ")";
    case 10: return time;
    case 11: return hoursMinutes;
    default: return {};
  }
}

std::string ComposeInscription(const Settings& settings, const LocalTime& now,
                               std::string_view timeSeparator) {
  std::string text = settings.InscriptionText;
  if (settings.EnableDateTime) {
    std::string stamp = DateTimeStamp(settings.DateTimeFormat, now, timeSeparator);
    text = text.empty() ? stamp : text + " " + stamp;
  }
  return text;
}

InscriptionFont ComposeFont(const Settings& settings) {
  InscriptionFont font;
  font.name = settings.FontName;
  // Sizes outside the range are pulled to its ends: 2 becomes 4 and 100 becomes 72.
  font.pointSize = std::clamp(settings.FontSize, 4, 72);
  font.bold = settings.InscriptionStyleBold;
  font.italic = settings.InscriptionStyleItalic;
  font.underline = settings.InscriptionStyleUnderline;
  font.strikeOut = settings.InscriptionStyleStrikeOut;
  font.colour = settings.InscriptionFontColor;
  return font;
}

Point InscriptionPosition(int position, int width, int height, int textWidth, int textHeight,
                          int marginX, int marginY) {
  // Halves are taken of each operand on its own, as integers.
  const int centreX = width / 2 - textWidth / 2;
  // Width 100 with a text 51 wide gives centreX 50 - 25 = 25, where halving the difference would
  // give 24.
  const int right = width - marginX - textWidth;
  const int bottom = height - marginY - textHeight;
  switch (position) {
    case 1: return {right, marginY};
    case 2: return {marginX, bottom};
    case 3: return {right, bottom};
    case 4: return {centreX, marginY};
    case 5: return {centreX, bottom};
    case 6: return {centreX, height / 2 - textHeight / 2};
    default: return {marginX, marginY};
  }
}

MarginUse MarginsUsedBy(int position) {
  // Positions below 0 or above 6 count as using both margins, matching the default corner in
  // InscriptionPosition.
  return {position < 4 || position > 6, position != 6};
}

}  // namespace tessellum
