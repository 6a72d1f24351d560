#include <gtest/gtest.h>

#include "fakes/fake_ini_file.h"
#include "settings/ini_section.h"
#include "settings/schema.h"

namespace tessellum {
namespace {

struct NumberCase {
  std::string text;
  std::optional<std::int32_t> value;
};

void PrintTo(const NumberCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class IniIntegerTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(IniIntegerTest, ReadsDecimalAndHexadecimal) {
  EXPECT_EQ(ParseIniInteger(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, IniIntegerTest,
    ::testing::Values(
        NumberCase{"0", 0}, NumberCase{"85", 85}, NumberCase{"-120", -120}, NumberCase{"+7", 7},
        NumberCase{"0x20", 32}, NumberCase{"0X1f", 31}, NumberCase{"$20", 32}, NumberCase{"$FfFfFf", 0xFFFFFF},
        NumberCase{"-$10", -16}, NumberCase{"-0x10", -16},
        // The ends of the stored 32 bits.
        NumberCase{"2147483647", 2147483647}, NumberCase{"-2147483648", INT32_MIN},
        NumberCase{"$FFFFFFFF", -1}, NumberCase{"0x80000000", INT32_MIN},
        // Anything else is not a number.
        NumberCase{"", std::nullopt}, NumberCase{"abc", std::nullopt}, NumberCase{"12abc", std::nullopt},
        NumberCase{"0x", std::nullopt}, NumberCase{"$", std::nullopt}, NumberCase{"-", std::nullopt},
        NumberCase{"1.5", std::nullopt}, NumberCase{" 5", std::nullopt}, NumberCase{"0x1G", std::nullopt},
        NumberCase{"2147483648", std::nullopt}, NumberCase{"-2147483649", std::nullopt},
        NumberCase{"$100000000", std::nullopt}, NumberCase{"99999999999999999999999", std::nullopt}));

TEST(CutToCharacters, CountsCharactersNotBytes) {
  EXPECT_EQ(CutToCharacters("abcdef", 4), "abcd");
  EXPECT_EQ(CutToCharacters("abc", 4), "abc");
  EXPECT_EQ(CutToCharacters("Пример", 3), "При");
  EXPECT_EQ(CutToCharacters("a✓b", 2), "a✓");
  EXPECT_EQ(CutToCharacters("", 0), "");
  EXPECT_EQ(CutToCharacters(std::string(5000, 'x'), 2047), std::string(2047, 'x'));
}

TEST(IniSection, ReadsOnlyPresentKeysWithTheirFallbacks) {
  testing::FakeIniFile file(
      "[Other]\nWorkMode=3\n"
      "[tessellum settings]\n"
      "workmode = 2\n"
      "QualityJPEG=abc\n"
      "FontSize=big\n"
      "Sound2=\n"
      "NameAutosave=" + std::string(3000, 'n') + "\n"
      "DirAutosave=\n");
  IniSection section(file, kIniSection);
  ASSERT_TRUE(section.HasKeys());
  EXPECT_EQ(section.ReadNumber("WorkMode"), 2);     // keys without regard to letter case
  EXPECT_EQ(section.ReadNumber("QualityJPEG"), 85);  // not a number: the fallback
  EXPECT_EQ(section.ReadNumber("FontSize"), 12);     // a fallback other than the default
  EXPECT_EQ(section.ReadNumber("Sound2"), 0);        // empty is not a number either
  EXPECT_EQ(section.ReadNumber("IncludeCursor"), std::nullopt);
  EXPECT_EQ(section.ReadText("NameAutosave"), std::string(2047, 'n'));
  EXPECT_EQ(section.ReadText("DirAutosave"), "");
  EXPECT_EQ(section.ReadText("NameSerial"), std::nullopt);
}

TEST(IniSection, WithoutTheSectionOrItsKeysThereIsNothing) {
  for (std::string text : {"", "[Other]\nWorkMode=1\n", "[Tessellum Settings]\n; WorkMode=1\nWorkMode\n",
                           "WorkMode=1\n[Tessellum Settings]\n"}) {
    testing::FakeIniFile file(text);
    IniSection section(file, kIniSection);
    EXPECT_FALSE(section.HasKeys()) << text;
    EXPECT_EQ(section.ReadNumber("WorkMode"), std::nullopt) << text;
  }
}

TEST(IniSection, FallbacksAreThoseOfTheImport) {
  const std::vector<std::pair<std::string_view, std::int32_t>> expected = {
      {"AppVersion", 300}, {"WorkMode", 0}, {"QualityJPEG", 85}, {"IncludeCursor", 0},
      {"CopyImageToClipboard", 1}, {"PriorityChange", 0}, {"Language", 0}, {"PriorityClass", 0},
      {"PriorityAutoChange", 1}, {"Coordinates", 0}, {"Left", 0}, {"Top", 0},
      {"ConfirmationOnClose", 1}, {"StayOnTop", 0}, {"TrayIconEnabled", 1},
      {"FNameFormatAutosave", 2}, {"FNameFormatSerial", 2}, {"NumberAutosave", 0}, {"NumberSerial", 0},
      {"GraphFormatAutosave", 1}, {"GraphFormatSerial", 1}, {"RenameAutosave", 1}, {"RenameSerial", 1},
      {"ManualSerial", 0}, {"IntervalOfTime", 10}, {"QuantityOfScreenshots", 15},
      {"HotKey1Mode", 0}, {"HotKey2Mode", 0}, {"HotKey3Mode", 0}, {"HotKey4Mode", 0}, {"HotKey5Mode", 0},
      {"SoundEvent1", 0}, {"SoundEvent2", 0}, {"SoundEvent3", 0}, {"SoundEvent4", 0}, {"SoundEvent5", 0},
      {"LastSaveFormat", 0}, {"Sound1", 0}, {"Sound2", 0}, {"Sound3", 0}, {"Sound4", 0}, {"Sound5", 0},
      {"ExecuteAfterSaving", 0}, {"ExecuteMode", 0}, {"InscriptionEnabled", 0}, {"EnableDateTime", 0},
      {"DateTimeFormat", 0}, {"FontSize", 12}, {"InscriptionFontColor", 0},
      {"InscriptionBackGroundColor", 0}, {"InscriptionTransporent", 0}, {"InscriptionStyleBold", 0},
      {"InscriptionStyleItalic", 0}, {"InscriptionStyleUnderline", 0}, {"InscriptionStyleStrikeOut", 0},
      {"InscriptionCoordinates", 3}, {"InsX", 15}, {"InsY", 15},
      {"WarnPrintScreenTakeover", 1}, {"SeriesSkipUnchanged", 0}, {"FullScreenArea", 0},
  };
  size_t numeric = 0;
  for (const SettingField& field : SettingsSchema()) numeric += field.Type() != ValueType::String;
  EXPECT_EQ(expected.size(), numeric);
  for (const auto& [name, fallback] : expected) {
    EXPECT_EQ(IniFallback(*FindSetting(name)), fallback) << name;
  }
}

}  // namespace
}  // namespace tessellum
