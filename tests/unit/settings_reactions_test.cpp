#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "fakes/fake_defaults_environment.h"
#include "fakes/fake_key_names.h"
#include "fakes/program_strings.h"
#include "settings/reactions.h"
#include "settings/value_transfer.h"

namespace tessellum {
namespace {

// The window as the reactions leave it: on top or not, the tray icon, and what each hotkey was
// last registered with, read from the record at the moment it was registered.
class ReactingWindow : public SettingsWindowPlace, public SettingsPagesView, public SettingsReactions {
 public:
  explicit ReactingWindow(const Settings& record) : record_(record) {}
  operator SettingsView() { return {*this, *this, *this}; }

  bool onTop = false;
  bool trayIcon = true;
  struct Registered {
    int choice = 0;
    std::string combination;
    bool operator==(const Registered&) const = default;
  };
  std::array<std::optional<Registered>, kHotkeyCount> registered{};

  WindowPosition MainWindowPosition() override { return {}; }
  void SetMainWindowLeft(int) override {}
  void SetMainWindowTop(int) override {}
  void ShowFirstSettingsTab() override {}
  void ScrollPagesToTop() override {}
  void TranslateProgramInterface() override {}
  void ShowFontList(const std::vector<std::string>&) override {}
  void ApplyStayOnTop(bool on) override { onTop = on; }
  void TrayIconOptionChanged() override { trayIcon = record_.TrayIconEnabled; }
  void HotkeyChoiceChanged(int hotkey) override { Register(hotkey); }
  void HotkeyCombinationChanged(int hotkey) override { Register(hotkey); }

 private:
  void Register(int hotkey) {
    const auto i = static_cast<size_t>(hotkey - 1);
    registered.at(i) = Registered{record_.HotKeyModes.at(i), record_.UserHotKeys.at(i)};
  }
  const Settings& record_;
};

// Stored values by name, as a registry key or an INI section holds them.
class StoredValues : public ValueSource {
 public:
  std::map<std::string, std::int32_t, std::less<>> numbers;
  std::map<std::string, std::string, std::less<>> texts;

  std::optional<std::int32_t> ReadNumber(std::string_view name) override {
    auto found = numbers.find(name);
    return found == numbers.end() ? std::nullopt : std::optional(found->second);
  }
  std::optional<std::string> ReadText(std::string_view name) override {
    auto found = texts.find(name);
    return found == texts.end() ? std::nullopt : std::optional(found->second);
  }
};

struct Reading {
  Settings record;
  ReactingWindow window{record};
  testing::FakeDefaultsEnvironment environment;
  testing::FakeKeyNames keyNames;
  testing::ProgramStrings table;
  Strings strings{table};

  // The values read into the record as a load or an import reads them.
  void Read(StoredValues values, ChangeOrigin origin) {
    std::vector<const SettingField*> order;
    for (const SettingField& field : SettingsSchema()) order.push_back(&field);
    ReadValues(values, order, record, {window, environment, keyNames, strings, origin});
  }
  // The user's edit on a page: the field written, then its reaction.
  void Edit(SettingKey key, void (*change)(Settings&)) {
    change(record);
    ReactToChange(Setting(key), record, window, ChangeOrigin::UserEdit);
  }
};

using Registered = ReactingWindow::Registered;

// The window stays on top as the record says, whoever changed it, a load included.
TEST(Reactions, TheWindowStaysOnTopAsTheRecordSays) {
  for (ChangeOrigin origin : {ChangeOrigin::Load, ChangeOrigin::Import}) {
    Reading reading;
    StoredValues values;
    values.numbers["StayOnTop"] = 1;
    reading.Read(values, origin);
    EXPECT_TRUE(reading.record.StayOnTop);
    EXPECT_TRUE(reading.window.onTop);
  }
  Reading reading;
  reading.Edit(SettingKey::StayOnTop, [](Settings& s) { s.StayOnTop = true; });
  EXPECT_TRUE(reading.window.onTop);
  reading.Edit(SettingKey::StayOnTop, [](Settings& s) { s.StayOnTop = false; });
  EXPECT_FALSE(reading.window.onTop);
}

// After start-up the tray icon and the hotkeys follow an import or an edit: the hotkey changed is
// registered again with the record's new choice and combination. A load comes before they are
// bound: it stores the values and touches neither.
TEST(Reactions, TheTrayAndTheHotkeysFollowAChangeAfterStartUp) {
  StoredValues values;
  values.numbers["TrayIconEnabled"] = 0;
  values.numbers["HotKey4Mode"] = 2;
  values.texts["UserHotKey2"] = "Ctrl+F9";
  for (ChangeOrigin origin : {ChangeOrigin::Load, ChangeOrigin::Import}) {
    SCOPED_TRACE(origin == ChangeOrigin::Load ? "load" : "import");
    Reading reading;
    reading.Read(values, origin);
    EXPECT_FALSE(reading.record.TrayIconEnabled);
    EXPECT_EQ(reading.record.HotKeyModes[3], 2);
    EXPECT_EQ(reading.record.UserHotKeys[1], "Ctrl+F9");
    const bool bound = origin == ChangeOrigin::Import;
    EXPECT_EQ(reading.window.trayIcon, !bound);
    EXPECT_EQ(reading.window.registered[3], bound ? std::optional(Registered{2, ""}) : std::nullopt);
    EXPECT_EQ(reading.window.registered[1], bound ? std::optional(Registered{0, "Ctrl+F9"}) : std::nullopt);
    // No other hotkey was touched, and nothing put the window on top.
    for (size_t other : {0u, 2u, 4u, 5u}) EXPECT_EQ(reading.window.registered[other], std::nullopt);
    EXPECT_FALSE(reading.window.onTop);
  }
}

// Each hotkey's choice and combination register that hotkey, with what the user chose.
TEST(Reactions, AUsersEditRegistersTheHotkeyItChanged) {
  for (int hotkey = 1; hotkey <= static_cast<int>(kHotkeyCount); ++hotkey) {
    SCOPED_TRACE(hotkey);
    const auto i = static_cast<size_t>(hotkey - 1);
    const SettingField* choice = FindSetting("HotKey" + std::to_string(hotkey) + "Mode");
    const SettingField* combination = FindSetting("UserHotKey" + std::to_string(hotkey));
    ASSERT_NE(choice, nullptr);
    ASSERT_NE(combination, nullptr);
    Reading reading;
    reading.record.HotKeyModes[i] = 2;
    ReactToChange(*choice, reading.record, reading.window, ChangeOrigin::UserEdit);
    EXPECT_EQ(reading.window.registered[i], (Registered{2, ""}));
    reading.record.UserHotKeys[i] = "Alt+F" + std::to_string(hotkey);
    ReactToChange(*combination, reading.record, reading.window, ChangeOrigin::UserEdit);
    EXPECT_EQ(reading.window.registered[i], (Registered{2, "Alt+F" + std::to_string(hotkey)}));
    for (size_t other = 0; other < kHotkeyCount; ++other) {
      if (other == i) continue;
      EXPECT_EQ(reading.window.registered[other], std::nullopt);
    }
  }
}

// A value read as it is already held changes nothing; a value without a reaction is only stored.
// Which controls can be used follows from the record itself (DerivePageState), not from here.
TEST(Reactions, OnlyAChangedValueWithAReactionReachesTheWindow) {
  Reading reading;
  reading.window.trayIcon = false;  // told apart from the record's value, which stays as it is
  StoredValues values;
  values.numbers["TrayIconEnabled"] = 1;
  values.numbers["HotKey1Mode"] = 0;
  values.numbers["PriorityChange"] = 1;
  values.numbers["SoundEvent2"] = 1;
  values.texts["NameAutosave"] = "Shot";
  reading.Read(values, ChangeOrigin::Import);
  EXPECT_TRUE(reading.record.PriorityChange);
  EXPECT_TRUE(reading.record.SoundEvents[1]);
  EXPECT_EQ(reading.record.NameAutosave, "Shot");
  EXPECT_FALSE(reading.window.trayIcon);
  EXPECT_FALSE(reading.window.onTop);
  for (const auto& hotkey : reading.window.registered) EXPECT_EQ(hotkey, std::nullopt);
}

}  // namespace
}  // namespace tessellum
