#include <gtest/gtest.h>

#include "inscription/inscription.h"

namespace tessellum {
namespace {

const LocalTime kMarch3{2012, 3, 3, 14, 5, 9};

TEST(DateTimeStamp, TheTwelveFormats) {
  const char* expected[12] = {"03.03.12 (14:05:09)", "03.03.12 (14:05)", "03.03 (14:05:09)",
                              "03.03 (14:05)",       "03.03.12",         "03.03",
                              "14:05:09 (03.03.12)", "14:05:09 (03.03)", "14:05 (03.03.12)",
                              "14:05 (03.03)",       "14:05:09",         "14:05"};
  for (int format = 0; format < 12; ++format) {
    EXPECT_EQ(DateTimeStamp(format, kMarch3, ":"), expected[format]) << format;
  }
  EXPECT_EQ(DateTimeStamp(0, {2009, 12, 31, 0, 0, 0}, "."), "31.12.09 (00.00.00)");
  EXPECT_EQ(DateTimeStamp(8, kMarch3, ""), DateTimeStamp(8, kMarch3, ":")) << "a locale without a separator";
  EXPECT_EQ(DateTimeStamp(12, kMarch3, ":"), "");
  EXPECT_EQ(DateTimeStamp(-1, kMarch3, ":"), "");
}

TEST(ComposeInscription, TextThenOneBlankThenTheStamp) {
  Settings s;
  s.InscriptionText = "Text example";
  s.EnableDateTime = true;
  EXPECT_EQ(ComposeInscription(s, kMarch3, ":"), "Text example 03.03.12 (14:05:09)");
  s.InscriptionText = " ";  // a blank is text too
  EXPECT_EQ(ComposeInscription(s, kMarch3, ":"), "  03.03.12 (14:05:09)");
  s.InscriptionText = "";
  EXPECT_EQ(ComposeInscription(s, kMarch3, ":"), "03.03.12 (14:05:09)");
  s.EnableDateTime = false;
  EXPECT_EQ(ComposeInscription(s, kMarch3, ":"), "");
  s.InscriptionText = "Only text";
  EXPECT_EQ(ComposeInscription(s, kMarch3, ":"), "Only text");
}

TEST(ComposeFont, StylesAndAClampedSize) {
  Settings s;
  s.FontName = "Tahoma";
  s.FontSize = 100;
  s.InscriptionStyleBold = true;
  s.InscriptionStyleStrikeOut = true;
  s.InscriptionFontColor = 0x0000FF;
  InscriptionFont font = ComposeFont(s);
  EXPECT_EQ(font.name, "Tahoma");
  EXPECT_EQ(font.pointSize, 72);
  EXPECT_TRUE(font.bold);
  EXPECT_FALSE(font.italic);
  EXPECT_FALSE(font.underline);
  EXPECT_TRUE(font.strikeOut);
  EXPECT_EQ(font.colour, 0x0000FF);
  s.FontSize = 1;
  EXPECT_EQ(ComposeFont(s).pointSize, 4);
}

struct PlacementCase {
  int position;
  int width, height, textWidth, textHeight, marginX, marginY;
  Point expected;
};

class InscriptionPositionTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(InscriptionPositionTest, PlacesTheTextCell) {
  const PlacementCase& c = GetParam();
  EXPECT_EQ(InscriptionPosition(c.position, c.width, c.height, c.textWidth, c.textHeight, c.marginX,
                                c.marginY),
            c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, InscriptionPositionTest,
    ::testing::Values(PlacementCase{0, 1024, 768, 200, 16, 15, 15, {15, 15}},
                      PlacementCase{1, 1024, 768, 200, 16, 15, 15, {809, 15}},
                      PlacementCase{2, 1024, 768, 200, 16, 15, 15, {15, 737}},
                      PlacementCase{3, 1024, 768, 200, 16, 15, 15, {809, 737}},
                      PlacementCase{4, 1024, 768, 200, 16, 15, 15, {412, 15}},
                      PlacementCase{5, 1024, 768, 200, 16, 15, 15, {412, 737}},
                      PlacementCase{6, 101, 101, 11, 11, 15, 15, {45, 45}},
                      PlacementCase{5, 101, 101, 11, 11, 0, 7, {45, 83}},
                      // Wider than the image: cut off on the left, not moved.
                      PlacementCase{1, 100, 50, 300, 10, 15, 5, {-215, 5}},
                      // Stray stored positions stand at the top left.
                      PlacementCase{7, 1024, 768, 200, 16, 15, 20, {15, 20}},
                      PlacementCase{-1, 1024, 768, 200, 16, 15, 20, {15, 20}}));

TEST(MarginsUsedBy, CentredPositionsIgnoreTheirMargins) {
  for (int position : {0, 1, 2, 3}) {
    EXPECT_TRUE(MarginsUsedBy(position).horizontal);
    EXPECT_TRUE(MarginsUsedBy(position).vertical);
  }
  EXPECT_FALSE(MarginsUsedBy(4).horizontal);
  EXPECT_TRUE(MarginsUsedBy(4).vertical);
  EXPECT_FALSE(MarginsUsedBy(5).horizontal);
  EXPECT_FALSE(MarginsUsedBy(6).horizontal);
  EXPECT_FALSE(MarginsUsedBy(6).vertical);
}

}  // namespace
}  // namespace tessellum
