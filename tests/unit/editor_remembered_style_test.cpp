/*
 * Checks the round trip of the drawing style through the settings. RememberStyle writes colour,
 * width and fill as plain numbers, and RememberedStyle reads them back, bringing stored numbers
 * that are out of range into it.
 */
#include <gtest/gtest.h>

#include "editor/remembered_style.h"

namespace tessellum {
namespace {

TEST(EditorRememberedStyle, TheFirstOpeningIsPureRedThreePixelsUnfilled) {
  const Style style = RememberedStyle(Settings{});
  EXPECT_EQ(style.colour, (Colour{255, 0, 0}));
  EXPECT_EQ(style.width, 3);
  EXPECT_EQ(style.fill, Fill::kNone);
}

TEST(EditorRememberedStyle, TheLastChoiceComesBackWithEachChannelInItsPlace) {
  Settings settings;
  RememberStyle({{0x12, 0x34, 0x56}, 17, Fill::kHalf}, settings);
  // Red 0x12 takes the lowest byte and blue 0x56 the highest.
  EXPECT_EQ(settings.EditorColour, 0x563412);  // as the system keeps a colour: blue high
  EXPECT_EQ(RememberedStyle(settings), (Style{{0x12, 0x34, 0x56}, 17, Fill::kHalf}));
}

TEST(EditorRememberedStyle, AStoredValueOutOfRangeGivesTheNearestStyle) {
  struct Case {
    int width, fill;
    int shownWidth;
    Fill shownFill;
  };
  // Widths are held to 1..20. A fill of -1 goes to the lowest choice, 7 to the highest, and 1 is
  // already valid.
  for (const Case& c : {Case{0, -1, 1, Fill::kNone}, Case{99, 7, 20, Fill::kHalf}, Case{20, 1, 20, Fill::kSolid}}) {
    Settings settings;
    settings.EditorLineWidth = c.width;
    settings.EditorFill = c.fill;
    const Style style = RememberedStyle(settings);
    EXPECT_EQ(style.width, c.shownWidth) << c.width;
    EXPECT_EQ(style.fill, c.shownFill) << c.fill;
  }
}

}  // namespace
}  // namespace tessellum
