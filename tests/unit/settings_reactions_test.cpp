#include <gtest/gtest.h>

#include "fakes/fake_settings_view.h"
#include "settings/reactions.h"

namespace tessellum {
namespace {

using Calls = std::vector<std::string>;

// A user's edit on a page changes one value; the controls that depend on it follow, as they do
// when an import changes it.
TEST(UserChanges, TheEditedValueRunsItsControlsReaction) {
  struct Case {
    const char* field;
    void (*change)(Settings&);
    Calls calls;
  };
  const Case cases[] = {
      {"PriorityChange", [](Settings& s) { s.PriorityChange = true; }, {"EnablePriorityControls(1)"}},
      {"StayOnTop", [](Settings& s) { s.StayOnTop = true; }, {"ApplyStayOnTop(1)"}},
      {"TrayIconEnabled", [](Settings& s) { s.TrayIconEnabled = false; }, {"TrayIconOptionChanged"}},
      {"HotKey4Mode", [](Settings& s) { s.HotKey4Mode = 2; }, {"HotkeyChoiceChanged(4)"}},
      {"UserHotKey2", [](Settings& s) { s.UserHotKey2 = "Ctrl+F9"; }, {"HotkeyCombinationChanged(2)"}},
      {"WorkMode", [](Settings& s) { s.WorkMode = 3; }, {"MarkWorkMode(3)"}},
      {"EnableDateTime", [](Settings& s) { s.EnableDateTime = false; }, {"EnableDateTimeFormats(0)"}},
      {"InscriptionTransporent", [](Settings& s) { s.InscriptionTransporent = false; },
       {"EnableBackgroundColour(1)"}},
      // The event's row follows its check box; the file field only with the audio-file kind.
      {"SoundEvent2",
       [](Settings& s) {
         s.SoundEvent2 = true;
         s.Sound2 = 1;
       },
       {"EnableSoundKind(2, 1)", "EnableSoundFile(2, 1)"}},
      {"Sound2",
       [](Settings& s) {
         s.SoundEvent2 = true;
         s.Sound2 = 1;
       },
       {"EnableSoundFile(2, 1)"}},
      {"ExecuteAfterSaving",
       [](Settings& s) {
         s.ExecuteAfterSaving = true;
         s.ExecuteMode = 3;
       },
       {"EnableAfterSaveModes(1)", "EnableCommand(1)"}},
      {"ExecuteMode",
       [](Settings& s) {
         s.ExecuteAfterSaving = true;
         s.ExecuteMode = 3;
       },
       {"EnableCommand(1)"}},
      // The quantity is usable under the automatic stop only.
      {"ManualSerial", [](Settings& s) { s.ManualSerial = true; }, {"EnableSeriesQuantity(0)"}},
      // A value with no dependent control changes nothing else.
      {"NameAutosave", [](Settings& s) { s.NameAutosave = "Shot"; }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    Settings settings;
    settings.EnableDateTime = true;
    settings.InscriptionTransporent = true;
    c.change(settings);
    testing::FakeSettingsView view;
    ReactToChange(*FindSetting(c.field), settings, view, ReadPhase::Import);
    EXPECT_EQ(view.calls, c.calls);
  }
}

}  // namespace
}  // namespace tessellum
