#include <gtest/gtest.h>

#include <map>
#include <set>

#include "fakes/program_strings.h"
#include "settings/defaults.h"

namespace tessellum {
namespace {

class FakeEnvironment : public DefaultsEnvironment {
 public:
  std::map<SpecialFolder, std::string> folders;
  std::set<std::string> files;
  std::vector<std::string> fonts = {"Tahoma", "arial", "Arial", "Courier New"};

  std::string GetSpecialPath(SpecialFolder folder) override {
    auto it = folders.find(folder);
    return it == folders.end() ? std::string() : it->second;
  }
  bool FileExists(const std::string& path) override { return files.count(path) != 0; }
  std::vector<std::string> InstalledFontFamilies() override { return fonts; }
};

class SetDefaultSettingsTest : public ::testing::Test {
 protected:
  testing::ProgramStrings table;
  Strings strings{table};
  FakeEnvironment environment;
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
  EXPECT_EQ(settings.AudioFile1Path, "C:\\Windows\\Media\\chimes.wav");
  EXPECT_TRUE(settings.SoundEvent1);
  EXPECT_EQ(settings.Sound1, 1);
  EXPECT_TRUE(settings.TrayIconEnabled);
  EXPECT_EQ(settings.InscriptionText, "Text example");
  EXPECT_EQ(settings.FontName, "Arial");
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
  EXPECT_EQ(settings.AudioFile1Path, "");
  EXPECT_TRUE(settings.SoundEvent1);
  EXPECT_EQ(settings.Sound1, 2);
}

TEST_F(SetDefaultSettingsTest, InscriptionTextFollowsTheLanguage) {
  strings.SetLanguage(kRussian);
  SetDefaultSettings(settings, environment, strings);
  EXPECT_EQ(settings.InscriptionText, "Пример текста");
}

TEST(CheckFontExists, PrefersTheNameThenTheFallbacksThenTheFirstFont) {
  auto fonts = SortedFontList({"Verdana", "Times New Roman", "arial", "MS Sans Serif", "Arial"});
  EXPECT_EQ(fonts.front(), "arial");  // case-insensitive order, ties kept as found
  EXPECT_EQ(CheckFontExists(fonts, "Verdana"), "Verdana");
  EXPECT_EQ(CheckFontExists(fonts, "verdana"), "Arial");  // letter case counts
  EXPECT_EQ(CheckFontExists(SortedFontList({"Times New Roman", "MS Sans Serif"}), "X"),
            "Times New Roman");
  EXPECT_EQ(CheckFontExists(SortedFontList({"Zed", "MS Sans Serif"}), "X"), "MS Sans Serif");
  EXPECT_EQ(CheckFontExists(SortedFontList({"Zed", "Bodoni"}), "X"), "Bodoni");
  EXPECT_EQ(CheckFontExists({}, "X"), "");
}

}  // namespace
}  // namespace tessellum
