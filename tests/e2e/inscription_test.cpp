// The inscription on a saved shot.
#include <gtest/gtest.h>

#include "driver.h"

namespace e2e {
namespace {

using InscriptionTest = CleanSettingsTest;

TEST_F(InscriptionTest, AnEnabledInscriptionStandsOnTheSavedShot) {
  TempDirectory folder;
  registry::WriteNumber(L"WorkMode", 1);
  registry::WriteText(L"DirAutosave", folder.Path());
  registry::WriteNumber(L"GraphFormatAutosave", 0);
  registry::WriteNumber(L"InscriptionEnabled", 1);
  registry::WriteText(L"InscriptionText", L"   Tessellum");
  registry::WriteNumber(L"InscriptionCoordinates", 0);
  registry::WriteNumber(L"InsX", 0);
  registry::WriteNumber(L"InsY", 0);
  registry::WriteNumber(L"InscriptionBackGroundColor", RGB(255, 0, 0));
  PatternWindow screen;

  Program program(L"/screenshot_full");
  ASSERT_TRUE(program.WaitForExit().has_value());
  ASSERT_EQ(folder.Files().size(), 1u);
  auto picture = ReadBmp(ReadFileBytes(folder.Path() + L"\\" + folder.Files().front()));
  ASSERT_TRUE(picture.has_value());
  // The leading blanks show the background box at the top-left corner; further on, the screen.
  EXPECT_EQ(picture->At(0, 0), RGB(255, 0, 0));
  EXPECT_EQ(picture->At(2, 2), RGB(255, 0, 0));
  const int x = picture->width - 1;
  const int y = picture->height - 1;
  EXPECT_EQ(picture->At(x, y), PatternWindow::ColourAt(x, y));
}

}  // namespace
}  // namespace e2e
