/*
 * Pins down the table that describes the stored settings: its names and their order, types,
 * defaults, the two read orders, and how a number or text from outside is taken into a Settings
 * record. The tests look a field up by key, by name or by place, put a value in with
 * ApplyStoredNumber or ApplyStoredText, and read it back with StoredNumber or StoredText. They
 * start from a fresh Settings, so a refused value shows up as the built-in default. Names and
 * places are spelled out by hand here, so a change to the stored format has to be made in both
 * places.
 */
#include <gtest/gtest.h>

#include <set>

#include "fakes/sample_settings.h"
#include "settings/schema.h"

namespace tessellum {
namespace {

using Key = SettingKey;

// Gives numbers and booleans one spelling so that a single table of strings can hold the expected
// defaults: a boolean goes through StoredNumber and comes out as "1" or "0".
std::string DefaultAsText(const SettingField& field) {
  Settings defaults;
  return field.Type() == ValueType::String ? StoredText(defaults, field)
                                           : std::to_string(StoredNumber(defaults, field));
}

TEST(SettingsSchema, ListsEveryValueOnceInWritingOrder) {
  auto schema = SettingsSchema();
  // An assertion that ends the test, because the fixed places read below would lie outside a
  // shorter table. A new setting changes this count.
  ASSERT_EQ(schema.size(), 94u);
  EXPECT_EQ(schema.front().name, "AppVersion");
  EXPECT_EQ(schema[1].name, "WorkMode");
  EXPECT_EQ(schema[15].name, "FNameFormatAutosave");
  EXPECT_EQ(schema[35].name, "HotKey6Mode");
  EXPECT_EQ(schema[36].name, "UserHotKey1");
  EXPECT_EQ(schema[62].name, "FontName");
  EXPECT_EQ(schema[77].name, "InsY");
  EXPECT_EQ(schema.back().name, "EditorTextBackground");
  std::set<std::string_view> names;
  // insert reports false in second when the name is already in the set, so a duplicate fails here
  // and is named.
  for (const auto& field : schema) EXPECT_TRUE(names.insert(field.name).second) << field.name;
  // Misspellings are part of the stored format.
  EXPECT_NE(FindSetting("InscriptionTransporent"), nullptr);
  EXPECT_NE(FindSetting("InscriptionBackGroundColor"), nullptr);
  // Lookup by name respects letter case: "WorkMode" is stored, "workmode" is not found.
  EXPECT_EQ(FindSetting("workmode"), nullptr);
}

// The hotkeys' and sound events' fields keep their stored names, know their number, and hold the
// place of their number in the record's arrays, each a place of its own.
TEST(SettingsSchema, NumberedFieldsAreStoredByNumberEachInItsOwnPlace) {
  // One numbered group of settings. A stored name is prefix, number and suffix put together, such
  // as "HotKey" + "3" + "Mode"; the suffix may be empty.
  struct Family {
    std::string prefix;
    std::string suffix;
    std::string (*held)(const Settings&, size_t place);  // the array's value, as DefaultAsText spells it
    int count;
  };
  const Family families[] = {
      {"HotKey", "Mode", [](const Settings& s, size_t i) { return std::to_string(s.HotKeyModes[i]); }, 6},
      {"UserHotKey", "", [](const Settings& s, size_t i) { return s.UserHotKeys[i]; }, 6},
      {"SoundEvent", "", [](const Settings& s, size_t i) { return std::to_string(s.SoundEvents[i] ? 1 : 0); }, 5},
      {"AudioFile", "Path", [](const Settings& s, size_t i) { return s.AudioFilePaths[i]; }, 5},
      {"Sound", "", [](const Settings& s, size_t i) { return std::to_string(s.Sounds[i]); }, 5},
  };
  for (const Family& family : families) {
    // Past the family's last number, no value is stored.
    EXPECT_EQ(FindSetting(family.prefix + std::to_string(family.count + 1) + family.suffix), nullptr);
    for (int number = 1; number <= family.count; ++number) {
      const std::string name = family.prefix + std::to_string(number) + family.suffix;
      const SettingField* field = FindSetting(name);
      // Ends the test on a missing name, since the field is dereferenced from here on.
      ASSERT_NE(field, nullptr) << name;
      EXPECT_EQ(field->number, number) << name;
      Settings settings;
      if (field->Type() == ValueType::String) {
        // The text only has to differ from the default and from the other fields' texts; it need
        // not name a real key.
        ApplyStoredText(settings, *field, "Ctrl+" + name);
      } else {
        // Picks a number that is sure to differ from the default and is still accepted:
        // SoundEvent1 goes from 1 to 0, Sound1 from 2 to 1, HotKey5Mode from 0 to 1. Writing the
        // default back would change nothing and leave the next check without a difference to find.
        ApplyStoredNumber(settings, *field, StoredNumber(settings, *field) == 1 ? 0 : 1);
      }
      // Exactly one name may differ from a fresh record. Two fields sharing an array place would
      // both show up here.
      EXPECT_EQ(testing::DifferingFields(settings, Settings()), std::vector<std::string>{name});
      const std::string stored = field->Type() == ValueType::String ? StoredText(settings, *field)
                                                                    : std::to_string(StoredNumber(settings, *field));
      // Stored numbers start at 1 and array places at 0, so UserHotKey3 must be held in
      // UserHotKeys[2]. Reading the array directly catches fields that are swapped but still
      // consistent with themselves.
      EXPECT_EQ(family.held(settings, static_cast<size_t>(number - 1)), stored) << name;
    }
  }
}

TEST(SettingsSchema, BuiltInDefaults) {
  const std::vector<std::pair<SettingKey, std::string>> expected = {
      {Key::AppVersion, "300"},          {Key::WorkMode, "0"},
      {Key::TrayIconEnabled, "1"},       {Key::QualityJPEG, "85"},
      {Key::IncludeCursor, "0"},         {Key::CopyImageToClipboard, "1"},
      {Key::PriorityChange, "0"},        {Key::PriorityClass, "0"},
      {Key::PriorityAutoChange, "1"},    {Key::Language, "1"},
      {Key::ConfirmationOnClose, "1"},   {Key::StayOnTop, "0"},
      {Key::FNameFormatAutosave, "2"},   {Key::FNameFormatSerial, "2"},
      {Key::DirAutosave, "C:\\Screenshots"},
      {Key::DirSaveSerial, "C:\\Screenshots\\Continuous"},
      {Key::NameAutosave, "Screenshot-"}, {Key::NameSerial, "Screenshot-"},
      {Key::NumberAutosave, "0"},        {Key::GraphFormatAutosave, "1"},
      {Key::GraphFormatSerial, "1"},     {Key::RenameAutosave, "1"},
      {Key::ManualSerial, "0"},          {Key::IntervalOfTime, "10"},
      {Key::QuantityOfScreenshots, "15"}, {Key::HotKey5Mode, "0"},
      {Key::HotKey6Mode, "2"},           {Key::UserHotKey6, ""},
      {Key::UserHotKey3, ""},            {Key::SoundEvent1, "1"},
      {Key::SoundEvent2, "0"},           {Key::LastSaveFormat, "1"},
      {Key::LastSavePath, "NoName"},     {Key::AudioFile1Path, ""},
      {Key::Sound1, "2"},                {Key::Sound5, "2"},
      {Key::ExecuteAfterSaving, "0"},    {Key::ExecuteMode, "0"},
      {Key::FontSize, "10"},             {Key::InscriptionFontColor, "0"},
      {Key::InscriptionBackGroundColor, "16777215"},
      {Key::InscriptionTransporent, "0"}, {Key::InscriptionCoordinates, "3"},
      {Key::InsX, "15"},                 {Key::InsY, "15"},
      {Key::WarnPrintScreenTakeover, "1"}, {Key::SeriesSkipUnchanged, "0"},
      {Key::FullScreenArea, "0"},        {Key::OverlayDimming, "1"},
      {Key::OverlayLoupe, "1"},          {Key::ShotNotices, "1"},
      {Key::NoticeOpensFolder, "0"},      {Key::EditorAfterShot, "0"},
      {Key::EditorColour, "255"},         {Key::EditorLineWidth, "3"},
      {Key::EditorFill, "0"},
      {Key::EditorTextFont, ""},         {Key::EditorTextSize, "0"},
      {Key::EditorTextBold, "0"},        {Key::EditorTextItalic, "0"},
      {Key::EditorTextBackground, "0"},
  };
  // A mismatch does not stop the loop, so one run reports every wrong default by its stored name.
  for (const auto& [key, value] : expected) EXPECT_EQ(DefaultAsText(Setting(key)), value) << Setting(key).name;
}

std::vector<std::string_view> Names(std::span<const SettingField* const> order) {
  std::vector<std::string_view> names;
  for (const SettingField* field : order) names.push_back(field->name);
  return names;
}

TEST(SettingsSchema, ReadOrdersPutTheWindowAndPriorityValuesFirst) {
  std::vector<std::string_view> tail;
  // From place 15, FNameFormatAutosave, both read orders follow the table; only the settings
  // before it are rearranged.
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
  // The 15 settings before the tail are the 13 listed above, Language and AppVersion. With 94 in
  // the table the tail has 79, so the registry order has 92 and the import 93; the one neither
  // reads is AppVersion.
  EXPECT_EQ(ImportReadOrder().size() + 1, SettingsSchema().size());
}

TEST(SettingsSchema, TypesFollowTheStoredFormat) {
  EXPECT_EQ(Setting(Key::WorkMode).Type(), ValueType::Integer);
  EXPECT_EQ(Setting(Key::IncludeCursor).Type(), ValueType::Boolean);
  EXPECT_EQ(Setting(Key::PriorityAutoChange).Type(), ValueType::Boolean);
  EXPECT_EQ(Setting(Key::DirAutosave).Type(), ValueType::String);
  // User hotkeys carry this flag, and the save leaves them out when their text is empty; an
  // ordinary text such as NameAutosave does not carry it.
  EXPECT_TRUE(Setting(Key::UserHotKey1).storedOnlyWhenSet);
  EXPECT_FALSE(Setting(Key::NameAutosave).storedOnlyWhenSet);
}

struct ClampCase {
  SettingKey key;
  std::int32_t stored;
  std::int32_t held;  // what the control holds afterwards, from the built-in default
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ClampCase. It makes a failing case print as, for example, "QualityJPEG = 101".
void PrintTo(const ClampCase& c, std::ostream* os) { *os << Setting(c.key).name << " = " << c.stored; }

class StoredNumberTest : public ::testing::TestWithParam<ClampCase> {};

TEST_P(StoredNumberTest, IsTakenAsItsControlTakesIt) {
  const ClampCase& c = GetParam();
  Settings settings;
  const SettingField& field = Setting(c.key);
  // True means that the field takes numbers, not that this number was kept: HotKey1Mode given 3
  // also returns true and stays at 0.
  ASSERT_TRUE(ApplyStoredNumber(settings, field, c.stored));
  EXPECT_EQ(StoredNumber(settings, field), c.held);
}

// Two rules meet in this table. A clamped number moves to the nearest end, as QualityJPEG 101
// becomes 100; a refused one leaves the default, as GraphFormatSerial 4 gives 1 although 3 is the
// highest it accepts. When adding a case for a refused number, choose a setting whose default is
// not the nearest end, or the case cannot tell the rules apart.
INSTANTIATE_TEST_SUITE_P(
    Rules, StoredNumberTest,
    ::testing::Values(
        // The work mode group: above 3 shows 3, below 0 shows 0.
        ClampCase{Key::WorkMode, 2, 2}, ClampCase{Key::WorkMode, 7, 3}, ClampCase{Key::WorkMode, -5, 0},
        // Spin edits and the slider: the nearest end of the range.
        ClampCase{Key::QualityJPEG, 101, 100}, ClampCase{Key::QualityJPEG, -1, 0},
        ClampCase{Key::NumberAutosave, 100000, 99999}, ClampCase{Key::NumberSerial, -3, 0},
        ClampCase{Key::IntervalOfTime, 0, 1}, ClampCase{Key::IntervalOfTime, 10000, 9999},
        ClampCase{Key::QuantityOfScreenshots, 10000, 9999}, ClampCase{Key::FontSize, 3, 4},
        ClampCase{Key::FontSize, 73, 72}, ClampCase{Key::InsX, 101, 100}, ClampCase{Key::InsY, -1, 0},
        // Lists, colours and the save dialog's format: a number that is none of theirs leaves the
        // value as it was, never a list with nothing selected.
        ClampCase{Key::PriorityClass, 5, 0}, ClampCase{Key::PriorityClass, 2, 2},
        ClampCase{Key::PriorityClass, -1, 0}, ClampCase{Key::Language, 0, 0}, ClampCase{Key::Language, 2, 1},
        ClampCase{Key::FNameFormatAutosave, 3, 2}, ClampCase{Key::GraphFormatSerial, 3, 3},
        ClampCase{Key::GraphFormatSerial, 4, 1}, ClampCase{Key::DateTimeFormat, 11, 11},
        ClampCase{Key::DateTimeFormat, 12, 0}, ClampCase{Key::InscriptionCoordinates, 7, 3},
        ClampCase{Key::InscriptionFontColor, 0xFFFFFF, 0xFFFFFF}, ClampCase{Key::InscriptionFontColor, -1, 0},
        ClampCase{Key::InscriptionBackGroundColor, 0x1000000, 0xFFFFFF},
        ClampCase{Key::LastSaveFormat, 4, 4}, ClampCase{Key::LastSaveFormat, 0, 1},
        ClampCase{Key::LastSaveFormat, 5, 1},
        // Radio groups: an unknown number leaves the group as it was.
        ClampCase{Key::HotKey1Mode, 2, 2}, ClampCase{Key::HotKey1Mode, 3, 0},
        ClampCase{Key::Sound2, -1, 2}, ClampCase{Key::ExecuteMode, 3, 3}, ClampCase{Key::ExecuteMode, 4, 0},
        // Booleans: any non-zero number is true.
        ClampCase{Key::IncludeCursor, 5, 1}, ClampCase{Key::TrayIconEnabled, 0, 0},
        ClampCase{Key::PriorityAutoChange, -1, 1},
        // Plain numbers are kept as they are.
        ClampCase{Key::Left, -1200, -1200}, ClampCase{Key::InscriptionFontColor, 0x0000FF, 0x0000FF}));

// Whatever number comes from outside, every setting ends up with a value its control can show.
TEST(SettingsSchema, NoStoredNumberLeavesAValueOutsideItsSetting) {
  for (const SettingField& field : SettingsSchema()) {
    // Texts and booleans have no range to check, and a field with Clamp::None promises none.
    if (field.Type() != ValueType::Integer || field.clamp == Clamp::None) continue;
    // Tries both extremes and the numbers just outside the range. The neighbours are computed in
    // 32 bits, so a clamped field needs a min above INT32_MIN and a max below INT32_MAX. A number
    // may also fall inside a wide range, as 100000 does for a colour, and is then simply held.
    for (std::int32_t stored : {INT32_MIN, -1, field.min - 1, field.max + 1, 100000, INT32_MAX}) {
      // Fresh for each number, so that a value held from the previous one cannot hide a failure. A
      // refused number leaves the default, so the defaults have to lie in range as well.
      Settings settings;
      ApplyStoredNumber(settings, field, stored);
      const std::int32_t held = StoredNumber(settings, field);
      EXPECT_TRUE(held >= field.min && held <= field.max) << field.name << " = " << stored << " holds " << held;
    }
  }
}

TEST(SettingsSchema, TextsGoOnlyIntoStringFields) {
  Settings settings;
  EXPECT_TRUE(ApplyStoredText(settings, Setting(Key::NameAutosave), "Shot-"));
  EXPECT_EQ(settings.NameAutosave, "Shot-");
  // A value of the wrong kind is refused, not converted: the text "1" does not become work mode 1,
  // and the record stays as it was.
  EXPECT_FALSE(ApplyStoredText(settings, Setting(Key::WorkMode), "1"));
  EXPECT_FALSE(ApplyStoredNumber(settings, Setting(Key::NameAutosave), 1));
  EXPECT_EQ(settings.WorkMode, 0);
}

}  // namespace
}  // namespace tessellum
