#include <gtest/gtest.h>

#include "fakes/fake_settings_view.h"
#include "settings/reactions.h"

namespace tessellum {
namespace {

using Calls = std::vector<std::string>;

// A user's edit on a page changes one value; its control reacts as it does when an import
// changes it.
TEST(UserChanges, TheEditedValueRunsItsControlsReaction) {
  struct Case {
    SettingKey field;
    void (*change)(Settings&);
    Calls calls;
  };
  const Case cases[] = {
      {SettingKey::StayOnTop, [](Settings& s) { s.StayOnTop = true; }, {"ApplyStayOnTop(1)"}},
      {SettingKey::TrayIconEnabled, [](Settings& s) { s.TrayIconEnabled = false; }, {"TrayIconOptionChanged"}},
      {SettingKey::HotKey4Mode, [](Settings& s) { s.HotKeyModes[3] = 2; }, {"HotkeyChoiceChanged(4)"}},
      {SettingKey::UserHotKey2, [](Settings& s) { s.UserHotKeys[1] = "Ctrl+F9"; }, {"HotkeyCombinationChanged(2)"}},
      // Which controls can be used follows from the record itself (DerivePageState): no command.
      {SettingKey::PriorityChange, [](Settings& s) { s.PriorityChange = true; }, {}},
      {SettingKey::SoundEvent2, [](Settings& s) { s.SoundEvents[1] = true; }, {}},
      // A value with no control reaction changes nothing else.
      {SettingKey::NameAutosave, [](Settings& s) { s.NameAutosave = "Shot"; }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Setting(c.field).name);
    Settings settings;
    c.change(settings);
    testing::FakeSettingsView view;
    ReactToChange(Setting(c.field), settings, view, ReadPhase::Import);
    EXPECT_EQ(view.calls, c.calls);
  }
}

// Each hotkey's choice and combination name their own hotkey, and only after start-up: a load comes
// before the hotkeys are bound.
TEST(UserChanges, EachHotkeyReportsItsOwnNumber) {
  for (int hotkey = 1; hotkey <= 5; ++hotkey) {
    const std::string number = std::to_string(hotkey);
    const SettingField* choice = FindSetting("HotKey" + number + "Mode");
    const SettingField* combination = FindSetting("UserHotKey" + number);
    ASSERT_NE(choice, nullptr);
    ASSERT_NE(combination, nullptr);
    Settings settings;
    testing::FakeSettingsView view;
    ReactToChange(*choice, settings, view, ReadPhase::Import);
    ReactToChange(*combination, settings, view, ReadPhase::Import);
    EXPECT_EQ(view.calls, (Calls{"HotkeyChoiceChanged(" + number + ")", "HotkeyCombinationChanged(" + number + ")"}));
    view.calls.clear();
    ReactToChange(*choice, settings, view, ReadPhase::Load);
    ReactToChange(*combination, settings, view, ReadPhase::Load);
    EXPECT_EQ(view.calls, Calls{});
  }
}

}  // namespace
}  // namespace tessellum
