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
    const char* field;
    void (*change)(Settings&);
    Calls calls;
  };
  const Case cases[] = {
      {"StayOnTop", [](Settings& s) { s.StayOnTop = true; }, {"ApplyStayOnTop(1)"}},
      {"TrayIconEnabled", [](Settings& s) { s.TrayIconEnabled = false; }, {"TrayIconOptionChanged"}},
      {"HotKey4Mode", [](Settings& s) { s.HotKey4Mode = 2; }, {"HotkeyChoiceChanged(4)"}},
      {"UserHotKey2", [](Settings& s) { s.UserHotKey2 = "Ctrl+F9"; }, {"HotkeyCombinationChanged(2)"}},
      {"WorkMode", [](Settings& s) { s.WorkMode = 3; }, {"MarkWorkMode(3)"}},
      // Which controls can be used follows from the record itself (DerivePageState): no command.
      {"PriorityChange", [](Settings& s) { s.PriorityChange = true; }, {}},
      {"SoundEvent2", [](Settings& s) { s.SoundEvent2 = true; }, {}},
      // A value with no control reaction changes nothing else.
      {"NameAutosave", [](Settings& s) { s.NameAutosave = "Shot"; }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    Settings settings;
    c.change(settings);
    testing::FakeSettingsView view;
    ReactToChange(*FindSetting(c.field), settings, view, ReadPhase::Import);
    EXPECT_EQ(view.calls, c.calls);
  }
}

}  // namespace
}  // namespace tessellum
