#include <gtest/gtest.h>

#include "fakes/fake_settings_view.h"
#include "settings/reactions.h"

namespace tessellum {
namespace {

using Calls = std::vector<std::string>;

// A click on a page control changes one value; the controls that depend on it follow.
TEST(UserChanges, EachChangedValueRunsItsControlsReaction) {
  struct Case {
    const char* what;
    void (*change)(Settings&);
    Calls calls;
  };
  const Case cases[] = {
      {"nothing changed", [](Settings&) {}, {}},
      {"priority management on", [](Settings& s) { s.PriorityChange = true; }, {"EnablePriorityControls(1)"}},
      {"stay on top", [](Settings& s) { s.StayOnTop = true; }, {"ApplyStayOnTop(1)"}},
      {"tray option", [](Settings& s) { s.TrayIconEnabled = false; }, {"TrayIconOptionChanged"}},
      {"hotkey 4 disabled", [](Settings& s) { s.HotKey4Mode = 2; }, {"HotkeyChoiceChanged(4)"}},
      {"hotkey 2 typed", [](Settings& s) { s.UserHotKey2 = "Ctrl+F9"; }, {"HotkeyCombinationChanged(2)"}},
      {"work mode", [](Settings& s) { s.WorkMode = 3; }, {"MarkWorkMode(3)"}},
      {"date off", [](Settings& s) { s.EnableDateTime = false; }, {"EnableDateTimeFormats(0)"}},
      {"background on", [](Settings& s) { s.InscriptionTransporent = false; }, {"EnableBackgroundColour(1)"}},
      // The event's row follows its check box; the file field only with the audio-file kind.
      {"sound event 2 on",
       [](Settings& s) {
         s.SoundEvent2 = true;
         s.Sound2 = 1;
       },
       // Both values changed: each runs its reaction.
       {"EnableSoundKind(2, 1)", "EnableSoundFile(2, 1)", "EnableSoundFile(2, 1)"}},
      {"after-save action with the command",
       [](Settings& s) {
         s.ExecuteAfterSaving = true;
         s.ExecuteMode = 3;
       },
       {"EnableAfterSaveModes(1)", "EnableCommand(1)", "EnableCommand(1)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Settings before;
    before.EnableDateTime = true;
    before.InscriptionTransporent = true;
    Settings after = before;
    c.change(after);
    testing::FakeSettingsView view;
    ReactToUserChanges(before, after, view);
    EXPECT_EQ(view.calls, c.calls);
  }
}

}  // namespace
}  // namespace tessellum
