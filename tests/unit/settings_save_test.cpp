/*
 * Checks what saving the settings writes to the registry, and when, against a fake store that
 * records its calls. The fixture pairs a record of distinct values with one SettingsSaved flag,
 * and its Save hands both to SaveSettings. Because the flag outlives a call, a test can save twice
 * and see whether the second call writes. Expected names come from the schema, less those a case
 * should leave out. The last test covers the shorter save of one-shot values, which takes only the
 * store and the record.
 */
#include <gtest/gtest.h>

#include "fakes/sample_settings.h"
#include "fakes/settings_rig.h"
#include "settings/registry_save.h"

namespace tessellum {
namespace {

using testing::kSettingsKeyName;
using testing::kUserRunKeyName;
using Strings_ = std::vector<std::string>;

Strings_ SchemaNames() {
  Strings_ names;
  for (const SettingField& field : SettingsSchema()) names.emplace_back(field.name);
  return names;
}

// Takes the names by value and keeps the order of those that remain, so the result still compares
// with writes made in table order.
Strings_ Without(Strings_ names, const Strings_& left) {
  std::erase_if(names, [&](const std::string& n) { return std::find(left.begin(), left.end(), n) != left.end(); });
  return names;
}

class SaveSettingsTest : public ::testing::Test {
 protected:
  void Save() { SaveSettings(settings, autostart, true, settingsSaved, rig.ports); }

  testing::SettingsRig rig;
  Settings settings = testing::DistinctSettings();
  AutostartChoice autostart = AutostartChoice::Disabled;
  SettingsSaved settingsSaved;
};

TEST_F(SaveSettingsTest, WritesNothingWhileSaved) {
  settingsSaved.Stored();
  Save();
  EXPECT_TRUE(rig.store.calls.empty());
  EXPECT_TRUE(rig.view.calls.empty());
}

TEST_F(SaveSettingsTest, WritesTheVersionAndEveryFieldInTableOrder) {
  rig.view.position = {-7, 33};
  Save();
  EXPECT_TRUE(settingsSaved.Saved());
  EXPECT_EQ(rig.view.calls, Strings_{"ShowFirstSettingsTab"});
  EXPECT_EQ(rig.store.calls.front(), "open HKCU\\Software\\Tessellum create");
  EXPECT_EQ(rig.store.Written(kSettingsKeyName), SchemaNames());
  EXPECT_EQ(rig.store.Number(kSettingsKeyName, "AppVersion"), 300);
  // The position is the window's at that moment.
  EXPECT_EQ(rig.store.Number(kSettingsKeyName, "Left"), -7);
  EXPECT_EQ(rig.store.Number(kSettingsKeyName, "Top"), 33);
  EXPECT_EQ(rig.store.Text(kSettingsKeyName, "ExecuteCommand"), settings.ExecuteCommand);
  EXPECT_EQ(rig.store.Number(kSettingsKeyName, "InscriptionBackGroundColor"), 0xABCDEF);
}

TEST_F(SaveSettingsTest, WritesTheStoredNamesAndValuesAsEver) {
  // The save writes the window's position, not the record's Left and Top, so the window is first
  // put where the record says; otherwise those two lines would differ from the expected text.
  rig.view.position = {settings.Left, settings.Top};
  Save();
  std::string written;
  for (const std::string& name : rig.store.Written(kSettingsKeyName)) {
    const auto number = rig.store.Number(kSettingsKeyName, name);
    written += name + "=" + (number ? std::to_string(*number) : rig.store.Text(kSettingsKeyName, name).value()) + "\n";
  }
  EXPECT_EQ(written, testing::kDistinctSettingsStored);
}

TEST_F(SaveSettingsTest, ClosingTwiceWritesOnce) {
  Save();
  size_t calls = rig.store.calls.size();
  Save();
  EXPECT_EQ(rig.store.calls.size(), calls);
}

TEST_F(SaveSettingsTest, GroupsWithoutATickAndEmptyHotkeyEditorsWriteNothing) {
  settings.WorkMode = -1;
  // Array places start at 0 and stored names at 1, so HotKeyModes[2] is HotKey3Mode and Sounds[1]
  // below is Sound2.
  settings.HotKeyModes[2] = -1;
  settings.Sounds[1] = -1;
  settings.ExecuteMode = -1;
  settings.PriorityClass = -1;  // a list writes its -1
  settings.UserHotKeys[1] = "";
  settings.UserHotKeys[4] = "";
  // A value stored earlier must survive: an empty editor neither overwrites nor deletes it.
  rig.store.SetText(kSettingsKeyName, "UserHotKey2", "Ctrl+Q");
  Save();
  EXPECT_EQ(rig.store.Written(kSettingsKeyName),
            Without(SchemaNames(), {"WorkMode", "HotKey3Mode", "Sound2", "ExecuteMode", "UserHotKey2",
                                    "UserHotKey5"}));
  EXPECT_EQ(rig.store.Number(kSettingsKeyName, "PriorityClass"), -1);
  EXPECT_EQ(rig.store.Text(kSettingsKeyName, "UserHotKey2"), "Ctrl+Q");
}

TEST_F(SaveSettingsTest, AKeyThatCannotBeOpenedIsSkipped) {
  // Only the settings key refuses to open. The autostart value is still written and the flag still
  // set, so a further save would write nothing.
  rig.store.readOnly = {kSettingsKeyName};
  autostart = AutostartChoice::CurrentUser;
  Save();
  EXPECT_TRUE(rig.store.Written(kSettingsKeyName).empty());
  EXPECT_EQ(rig.store.Text(kUserRunKeyName, "Tessellum"), "\"" + testing::kProgramPath + "\"");
  EXPECT_TRUE(settingsSaved.Saved());
}

TEST_F(SaveSettingsTest, AWriteThatFailsStopsTheSaveAndTheNextCloseTriesAgain) {
  rig.store.failingWrite = 10;
  autostart = AutostartChoice::CurrentUser;
  Save();
  // Writes count from 0, so number 10 is the eleventh; the failed attempt is listed too, which
  // makes 11 names.
  EXPECT_EQ(rig.store.Written(kSettingsKeyName).size(), 11u);
  EXPECT_FALSE(settingsSaved.Saved());
  EXPECT_EQ(rig.store.Text(kUserRunKeyName, "Tessellum"), std::nullopt);  // the writes still fail

  rig.store.failingWrite = -1;
  // Cleared so that Written shows the second pass alone, which starts again from AppVersion and
  // not from the write that failed.
  rig.store.calls.clear();
  Save();
  EXPECT_TRUE(settingsSaved.Saved());
  EXPECT_EQ(rig.store.Written(kSettingsKeyName), SchemaNames());
}

TEST(SaveOneShotValues, WritesOnlyTheWorkModeAndTheCounters) {
  testing::SettingsRig rig;
  Settings settings = testing::DistinctSettings();
  SaveOneShotValues(rig.store, settings);
  EXPECT_EQ(rig.store.Changes(),
            (Strings_{"open HKCU\\Software\\Tessellum create", "write HKCU\\Software\\Tessellum\\WorkMode",
                      "write HKCU\\Software\\Tessellum\\NumberAutosave",
                      "write HKCU\\Software\\Tessellum\\NumberSerial"}));
  EXPECT_EQ(rig.store.Number(kSettingsKeyName, "NumberAutosave"), 99999);
}

}  // namespace
}  // namespace tessellum
