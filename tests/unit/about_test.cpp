/*
 * Checks that the compiler's date layout, month name first, is turned into year-month-day, and
 * that a text with an unknown month or a day that is no number comes back unchanged; the version
 * constant is pinned too.
 */
#include <gtest/gtest.h>

#include "app/about.h"

namespace tessellum {
namespace {

TEST(BuildDateText, TurnsTheCompilerDateIntoAnIsoDate) {
  EXPECT_EQ(BuildDateText("Mar  5 2024"), "2024-03-05");  // a one-digit day is padded with a blank
  EXPECT_EQ(BuildDateText("Dec 31 1999"), "1999-12-31");
  EXPECT_EQ(BuildDateText("Jan 10 2030"), "2030-01-10");
  EXPECT_EQ(BuildDateText("Oct 01 2025"), "2025-10-01");
}

TEST(BuildDateText, LeavesOtherTextsAsTheyAre) {
  EXPECT_EQ(BuildDateText("2024-03-05"), "2024-03-05");
  EXPECT_EQ(BuildDateText("Foo  5 2024"), "Foo  5 2024");
  EXPECT_EQ(BuildDateText("Mar  x 2024"), "Mar  x 2024");
  EXPECT_EQ(BuildDateText(""), "");
}

TEST(About, NamesTheProgramVersion) { EXPECT_EQ(kProgramVersion, "3.0.0"); }

}  // namespace
}  // namespace tessellum
