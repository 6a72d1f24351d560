#include <gtest/gtest.h>

#include "fakes/fake_defaults_environment.h"
#include "fakes/fake_settings_view.h"
#include "fakes/program_strings.h"
#include "settings/defaults.h"

namespace tessellum {
namespace {

class SetDefaultSettingsTest : public ::testing::Test {
 protected:
  testing::ProgramStrings table;
  Strings strings{table};
  testing::FakeDefaultsEnvironment environment;
  testing::FakeSettingsView view;
  Settings settings;
};

TEST_F(SetDefaultSettingsTest, UsesThePicturesFolderAndTheChime) {
  environment.folders = {{SpecialFolder::Pictures, "C:\\Users\\ann\\Pictures"},
                         {SpecialFolder::Documents, "C:\\Users\\ann\\Documents"},
                         {SpecialFolder::Windows, "C:\\Windows"}};
  environment.files = {"C:\\Windows\\Media\\chimes.wav"};
  settings.TrayIconEnabled = false;
  SetDefaultSettings(settings, environment, strings);

  EXPECT_EQ(settings.DirAutosave, "C:\\Users\\ann\\Pictures\\Screenshots\\");
  EXPECT_EQ(settings.DirSaveSerial, "C:\\Users\\ann\\Pictures\\Screenshots\\Continuous\\");
  EXPECT_EQ(settings.AudioFilePaths[0], "C:\\Windows\\Media\\chimes.wav");
  EXPECT_TRUE(settings.SoundEvents[0]);
  EXPECT_EQ(settings.Sounds[0], 1);
  EXPECT_TRUE(settings.TrayIconEnabled);
  EXPECT_EQ(settings.InscriptionText, "Text example");
  EXPECT_EQ(settings.FontName, "Arial");
  // The fonts are not asked for yet.
  EXPECT_EQ(environment.fontQueries, 0);
}

TEST_F(SetDefaultSettingsTest, FallsBackToDocumentsThenToTheBuiltInFolders) {
  environment.folders = {{SpecialFolder::Documents, "D:\\Docs\\"}};
  SetDefaultSettings(settings, environment, strings);
  EXPECT_EQ(settings.DirAutosave, "D:\\Docs\\Screenshots\\");

  Settings bare;
  environment.folders.clear();
  SetDefaultSettings(bare, environment, strings);
  EXPECT_EQ(bare.DirAutosave, "C:\\Screenshots");
  EXPECT_EQ(bare.DirSaveSerial, "C:\\Screenshots\\Continuous");
}

TEST_F(SetDefaultSettingsTest, WithoutTheChimeTheShotSoundStaysOnTheSpeaker) {
  environment.folders = {{SpecialFolder::Windows, "C:\\Windows"}};
  SetDefaultSettings(settings, environment, strings);
  EXPECT_EQ(settings.AudioFilePaths[0], "");
  EXPECT_TRUE(settings.SoundEvents[0]);
  EXPECT_EQ(settings.Sounds[0], 2);
}

TEST_F(SetDefaultSettingsTest, InscriptionTextFollowsTheLanguage) {
  strings.SetLanguage(kRussian);
  SetDefaultSettings(settings, environment, strings);
  EXPECT_EQ(settings.InscriptionText, "Пример текста");
}

TEST(ChosenFont, PrefersTheNameThenTheFallbacksThenTheFirstFont) {
  auto fonts = SortedFontList({"Verdana", "Times New Roman", "arial", "MS Sans Serif", "Arial"});
  EXPECT_EQ(fonts.front(), "arial");  // case-insensitive order, ties kept as found
  EXPECT_EQ(ChosenFont(fonts, "Verdana"), "Verdana");
  EXPECT_EQ(ChosenFont(fonts, "verdana"), "Arial");  // letter case counts
  EXPECT_EQ(ChosenFont(SortedFontList({"Times New Roman", "MS Sans Serif"}), "X"),
            "Times New Roman");
  EXPECT_EQ(ChosenFont(SortedFontList({"Zed", "MS Sans Serif"}), "X"), "MS Sans Serif");
  EXPECT_EQ(ChosenFont(SortedFontList({"Zed", "Bodoni"}), "X"), "Bodoni");
  EXPECT_EQ(ChosenFont({}, "X"), "");
}

}  // namespace
}  // namespace tessellum
