#include <gtest/gtest.h>

#include <set>

#include "settings/schema.h"

namespace tessellum {
namespace {

std::string DefaultAsText(const SettingField& field) {
  Settings defaults;
  return field.Type() == ValueType::String ? StoredText(defaults, field)
                                           : std::to_string(StoredNumber(defaults, field));
}

TEST(SettingsSchema, ListsEveryValueOnceInWritingOrder) {
  auto schema = SettingsSchema();
  ASSERT_EQ(schema.size(), 79u);
  EXPECT_EQ(schema.front().name, "AppVersion");
  EXPECT_EQ(schema[1].name, "WorkMode");
  EXPECT_EQ(schema[15].name, "FNameFormatAutosave");
  EXPECT_EQ(schema[35].name, "UserHotKey1");
  EXPECT_EQ(schema[60].name, "FontName");
  EXPECT_EQ(schema[75].name, "InsY");
  EXPECT_EQ(schema.back().name, "FullScreenArea");
  std::set<std::string_view> names;
  for (const auto& field : schema) EXPECT_TRUE(names.insert(field.name).second) << field.name;
  // Misspellings are part of the stored format.
  EXPECT_NE(FindSetting("InscriptionTransporent"), nullptr);
  EXPECT_NE(FindSetting("InscriptionBackGroundColor"), nullptr);
  EXPECT_EQ(FindSetting("workmode"), nullptr);
}

TEST(SettingsSchema, BuiltInDefaults) {
  const std::vector<std::pair<std::string_view, std::string>> expected = {
      {"AppVersion", "300"},          {"WorkMode", "0"},
      {"TrayIconEnabled", "1"},       {"QualityJPEG", "85"},
      {"IncludeCursor", "0"},         {"CopyImageToClipboard", "1"},
      {"PriorityChange", "0"},        {"PriorityClass", "0"},
      {"PriorityAutoChange", "1"},    {"Language", "1"},
      {"ConfirmationOnClose", "1"},   {"StayOnTop", "0"},
      {"FNameFormatAutosave", "2"},   {"FNameFormatSerial", "2"},
      {"DirAutosave", "C:\\Screenshots"},
      {"DirSaveSerial", "C:\\Screenshots\\Continuous"},
      {"NameAutosave", "Screenshot-"}, {"NameSerial", "Screenshot-"},
      {"NumberAutosave", "0"},        {"GraphFormatAutosave", "1"},
      {"GraphFormatSerial", "1"},     {"RenameAutosave", "1"},
      {"ManualSerial", "0"},          {"IntervalOfTime", "10"},
      {"QuantityOfScreenshots", "15"}, {"HotKey5Mode", "0"},
      {"UserHotKey3", ""},            {"SoundEvent1", "1"},
      {"SoundEvent2", "0"},           {"LastSaveFormat", "1"},
      {"LastSavePath", "NoName"},     {"AudioFile1Path", ""},
      {"Sound1", "2"},                {"Sound5", "2"},
      {"ExecuteAfterSaving", "0"},    {"ExecuteMode", "0"},
      {"FontSize", "10"},             {"InscriptionFontColor", "0"},
      {"InscriptionBackGroundColor", "16777215"},
      {"InscriptionTransporent", "0"}, {"InscriptionCoordinates", "3"},
      {"InsX", "15"},                 {"InsY", "15"},
      {"WarnPrintScreenTakeover", "1"}, {"SeriesSkipUnchanged", "0"},
      {"FullScreenArea", "0"},
  };
  for (const auto& [name, value] : expected) {
    const SettingField* field = FindSetting(name);
    ASSERT_NE(field, nullptr) << name;
    EXPECT_EQ(DefaultAsText(*field), value) << name;
  }
}

std::vector<std::string_view> Names(std::span<const SettingField* const> order) {
  std::vector<std::string_view> names;
  for (const SettingField* field : order) names.push_back(field->name);
  return names;
}

TEST(SettingsSchema, ReadOrdersPutTheWindowAndPriorityValuesFirst) {
  std::vector<std::string_view> tail;
  for (size_t i = 15; i < SettingsSchema().size(); ++i) tail.push_back(SettingsSchema()[i].name);

  std::vector<std::string_view> registry = {
      "WorkMode", "QualityJPEG", "IncludeCursor", "CopyImageToClipboard", "PriorityChange",
      "PriorityClass", "PriorityAutoChange", "Coordinates", "Left", "Top", "ConfirmationOnClose",
      "StayOnTop", "TrayIconEnabled"};
  registry.insert(registry.end(), tail.begin(), tail.end());
  EXPECT_EQ(Names(RegistryReadOrder()), registry);

  // The import reads the language sixth; the load reads it on its own, before.
  std::vector<std::string_view> import = registry;
  import.insert(import.begin() + 5, "Language");
  EXPECT_EQ(Names(ImportReadOrder()), import);
  EXPECT_EQ(ImportReadOrder().size() + 1, SettingsSchema().size());
}

TEST(SettingsSchema, TypesFollowTheStoredFormat) {
  EXPECT_EQ(FindSetting("WorkMode")->Type(), ValueType::Integer);
  EXPECT_EQ(FindSetting("IncludeCursor")->Type(), ValueType::Boolean);
  EXPECT_EQ(FindSetting("PriorityAutoChange")->Type(), ValueType::Boolean);
  EXPECT_EQ(FindSetting("DirAutosave")->Type(), ValueType::String);
  EXPECT_TRUE(FindSetting("UserHotKey1")->storedOnlyWhenSet);
  EXPECT_FALSE(FindSetting("NameAutosave")->storedOnlyWhenSet);
}

struct ClampCase {
  std::string_view name;
  std::int32_t stored;
  std::int32_t held;  // what the control holds afterwards, from the built-in default
};

void PrintTo(const ClampCase& c, std::ostream* os) { *os << c.name << " = " << c.stored; }

class StoredNumberTest : public ::testing::TestWithParam<ClampCase> {};

TEST_P(StoredNumberTest, IsTakenAsItsControlTakesIt) {
  const ClampCase& c = GetParam();
  Settings settings;
  const SettingField* field = FindSetting(c.name);
  ASSERT_NE(field, nullptr);
  ASSERT_TRUE(ApplyStoredNumber(settings, *field, c.stored));
  EXPECT_EQ(StoredNumber(settings, *field), c.held);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, StoredNumberTest,
    ::testing::Values(
        // The work mode group: above 3 shows 3, negative ticks nothing.
        ClampCase{"WorkMode", 2, 2}, ClampCase{"WorkMode", 7, 3}, ClampCase{"WorkMode", -5, -1},
        // Spin edits and the slider: the nearest end of the range.
        ClampCase{"QualityJPEG", 101, 100}, ClampCase{"QualityJPEG", -1, 0},
        ClampCase{"NumberAutosave", 100000, 99999}, ClampCase{"NumberSerial", -3, 0},
        ClampCase{"IntervalOfTime", 0, 1}, ClampCase{"IntervalOfTime", 10000, 9999},
        ClampCase{"QuantityOfScreenshots", 10000, 9999}, ClampCase{"FontSize", 3, 4},
        ClampCase{"FontSize", 73, 72}, ClampCase{"InsX", 101, 100}, ClampCase{"InsY", -1, 0},
        // Lists: an index outside the list selects nothing.
        ClampCase{"PriorityClass", 5, -1}, ClampCase{"PriorityClass", 2, 2},
        ClampCase{"Language", 0, 0}, ClampCase{"Language", 2, -1},
        ClampCase{"FNameFormatAutosave", 3, -1}, ClampCase{"GraphFormatSerial", 3, 3},
        ClampCase{"GraphFormatSerial", 4, -1}, ClampCase{"DateTimeFormat", 11, 11},
        ClampCase{"DateTimeFormat", 12, -1}, ClampCase{"InscriptionCoordinates", 7, -1},
        // Radio groups: an unknown number leaves the group as it was.
        ClampCase{"HotKey1Mode", 2, 2}, ClampCase{"HotKey1Mode", 3, 0},
        ClampCase{"Sound2", -1, 2}, ClampCase{"ExecuteMode", 3, 3}, ClampCase{"ExecuteMode", 4, 0},
        // Booleans: any non-zero number is true.
        ClampCase{"IncludeCursor", 5, 1}, ClampCase{"TrayIconEnabled", 0, 0},
        ClampCase{"PriorityAutoChange", -1, 1},
        // Plain numbers are kept as they are.
        ClampCase{"Left", -1200, -1200}, ClampCase{"InscriptionFontColor", 0x0000FF, 0x0000FF}));

TEST(SettingsSchema, TextsGoOnlyIntoStringFields) {
  Settings settings;
  EXPECT_TRUE(ApplyStoredText(settings, *FindSetting("NameAutosave"), "Shot-"));
  EXPECT_EQ(settings.NameAutosave, "Shot-");
  EXPECT_FALSE(ApplyStoredText(settings, *FindSetting("WorkMode"), "1"));
  EXPECT_FALSE(ApplyStoredNumber(settings, *FindSetting("NameAutosave"), 1));
  EXPECT_EQ(settings.WorkMode, 0);
}

}  // namespace
}  // namespace tessellum
