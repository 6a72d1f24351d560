// The inscription drawn onto shots: its text with the date and time stamp, its font, and where it
// stands on the image.
#pragma once

#include <string>
#include <string_view>

#include "capture/screen.h"
#include "output/auto_name.h"
#include "settings/settings.h"

namespace tessellum {

// The stamp of a date/time format 0 to 11, ":" written as the user's time separator; an unknown
// format gives an empty stamp.
std::string DateTimeStamp(int format, const LocalTime& now, std::string_view timeSeparator);

// The user text, then one blank and the stamp when the date is on; only the stamp when the text is
// empty. An empty result means nothing is drawn.
std::string ComposeInscription(const Settings& settings, const LocalTime& now,
                               std::string_view timeSeparator);

struct InscriptionFont {
  std::string name;
  int pointSize = 10;  // 4 to 72
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  int colour = 0;  // 0x00BBGGRR
};

InscriptionFont ComposeFont(const Settings& settings);

// The top-left corner of the text on a width x height image, for a text of textWidth x textHeight.
// A position outside 0..6 is placed as position 0. The text is not kept inside the image.
Point InscriptionPosition(int position, int width, int height, int textWidth, int textHeight,
                          int marginX, int marginY);

// Which margin fields a position uses: the centred positions ignore the horizontal one, the centre
// ignores both.
struct MarginUse {
  bool horizontal = true;
  bool vertical = true;
};
MarginUse MarginsUsedBy(int position);

}  // namespace tessellum
