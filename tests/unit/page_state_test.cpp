#include "app/page_state.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>

#include "page_ids.h"

namespace tessellum {
namespace {

// Whether the derived state has the control enabled; fails when it does not name the control.
bool Enabled(const PageState& state, int id) {
  for (const ControlEnabled& control : state.controls) {
    if (control.id == id) return control.enabled;
  }
  ADD_FAILURE() << "control " << id << " has no state";
  return false;
}

struct DependentCase {
  const char* story;
  void (*change)(Settings&);
  std::initializer_list<int> ids;
  bool enabled;
};

TEST(DerivePageState, EachDependentControlFollowsTheSettingsItDependsOn) {
  const DependentCase cases[] = {
      {"priority management off", [](Settings& s) { s.PriorityChange = false; },
       {IDC_RADIOBUTTON1, IDC_RADIOBUTTON2, IDC_LABEL6, IDC_COMBOBOX1}, false},
      {"priority management on", [](Settings& s) { s.PriorityChange = true; },
       {IDC_RADIOBUTTON1, IDC_RADIOBUTTON2, IDC_LABEL6, IDC_COMBOBOX1}, true},
      {"hotkey 3 user-defined", [](Settings& s) { s.HotKeyModes[2] = 1; }, {IDC_HOTKEY3}, true},
      {"hotkey 3 default", [](Settings& s) { s.HotKeyModes[2] = 0; }, {IDC_HOTKEY3}, false},
      {"hotkey 5 disabled", [](Settings& s) { s.HotKeyModes[4] = 2; }, {IDC_HOTKEY5}, false},
      {"date and time off", [](Settings& s) { s.EnableDateTime = false; }, {IDC_COMBOBOX7}, false},
      {"date and time on", [](Settings& s) { s.EnableDateTime = true; }, {IDC_COMBOBOX7}, true},
      {"no box behind the text", [](Settings& s) { s.InscriptionTransporent = true; }, {IDC_PANEL7}, false},
      {"a box behind the text", [](Settings& s) { s.InscriptionTransporent = false; }, {IDC_PANEL7}, true},
      // The centred positions ignore the horizontal margin; the centre both.
      {"top centre", [](Settings& s) { s.InscriptionCoordinates = 4; },
       {IDC_LABEL40, IDC_SPINEDIT6, IDC_SPINEDIT6_UPDOWN}, false},
      {"top centre keeps the vertical margin", [](Settings& s) { s.InscriptionCoordinates = 4; },
       {IDC_LABEL41, IDC_SPINEDIT7, IDC_SPINEDIT7_UPDOWN}, true},
      {"centre", [](Settings& s) { s.InscriptionCoordinates = 6; },
       {IDC_LABEL40, IDC_SPINEDIT6, IDC_LABEL41, IDC_SPINEDIT7}, false},
      {"a corner", [](Settings& s) { s.InscriptionCoordinates = 1; }, {IDC_SPINEDIT6, IDC_SPINEDIT7}, true},
      // A sound row's kinds and Test follow its box; its file and Browse need the audio-file kind.
      {"event 2 off", [](Settings& s) { s.SoundEvents[1] = false; },
       {IDC_RADIOBUTTON26, IDC_RADIOBUTTON27, IDC_RADIOBUTTON28, IDC_PNGBITBTN7, IDC_EDIT7, IDC_PNGBITBTN6}, false},
      {"event 2 on, the speaker",
       [](Settings& s) {
         s.SoundEvents[1] = true;
         s.Sounds[1] = 2;
       },
       {IDC_RADIOBUTTON26, IDC_RADIOBUTTON27, IDC_RADIOBUTTON28, IDC_PNGBITBTN7}, true},
      {"event 2 on, the speaker: no file",
       [](Settings& s) {
         s.SoundEvents[1] = true;
         s.Sounds[1] = 2;
       },
       {IDC_EDIT7, IDC_PNGBITBTN6}, false},
      {"event 5 on, an audio file",
       [](Settings& s) {
         s.SoundEvents[4] = true;
         s.Sounds[4] = 1;
       },
       {IDC_EDIT10, IDC_PNGBITBTN12}, true},
      {"event 5 off, an audio file",
       [](Settings& s) {
         s.SoundEvents[4] = false;
         s.Sounds[4] = 1;
       },
       {IDC_EDIT10, IDC_PNGBITBTN12}, false},
      {"the after-save action off",
       [](Settings& s) {
         s.ExecuteAfterSaving = false;
         s.ExecuteMode = 3;
       },
       {IDC_RADIOBUTTON18, IDC_RADIOBUTTON38, IDC_EDIT11, IDC_PNGBITBTN17, IDC_LABEL48}, false},
      {"the after-save action on, open the folder",
       [](Settings& s) {
         s.ExecuteAfterSaving = true;
         s.ExecuteMode = 0;
       },
       {IDC_RADIOBUTTON18, IDC_RADIOBUTTON19, IDC_RADIOBUTTON20, IDC_RADIOBUTTON38}, true},
      {"the after-save action on, open the folder: no command",
       [](Settings& s) {
         s.ExecuteAfterSaving = true;
         s.ExecuteMode = 0;
       },
       {IDC_EDIT11, IDC_PNGBITBTN17, IDC_IMAGE6, IDC_LABEL48, IDC_LABEL51, IDC_LABEL53}, false},
      {"the after-save action on, run a command",
       [](Settings& s) {
         s.ExecuteAfterSaving = true;
         s.ExecuteMode = 3;
       },
       {IDC_EDIT11, IDC_PNGBITBTN17, IDC_IMAGE6, IDC_LABEL48, IDC_LABEL51, IDC_LABEL53}, true},
      {"a series stopped by hand", [](Settings& s) { s.ManualSerial = true; },
       {IDC_LABEL25, IDC_SPINEDIT2, IDC_SPINEDIT2_UPDOWN}, false},
      {"a series stopped after its count", [](Settings& s) { s.ManualSerial = false; },
       {IDC_LABEL25, IDC_SPINEDIT2, IDC_SPINEDIT2_UPDOWN}, true},
  };
  for (const DependentCase& c : cases) {
    SCOPED_TRACE(c.story);
    Settings settings;
    c.change(settings);
    const PageState state = DerivePageState(settings, RuntimeFacts{});
    for (int id : c.ids) EXPECT_EQ(Enabled(state, id), c.enabled) << "control " << id;
  }
}

struct FactsCase {
  const char* story;
  RuntimeFacts facts;
  bool trayOption;
  std::array<bool, 3> autostartItems;  // off, for all users, for the current user
};

TEST(DerivePageState, TheTrayOptionAndTheAutostartItemsFollowWhatTheProgramKnows) {
  using A = AutostartChoice;
  const FactsCase cases[] = {
      {"an administrator", {true, A::AllUsers, false}, true, {true, true, true}},
      {"no administrator, autostart off", {false, A::Disabled, false}, true, {true, false, true}},
      {"no administrator, autostart for this user", {false, A::CurrentUser, false}, true, {true, false, true}},
      // Set up by an administrator: only one can change it.
      {"no administrator, autostart for all users", {false, A::AllUsers, false}, true, {false, false, false}},
      {"the settings hotkey disabled", {true, A::Disabled, true}, false, {true, true, true}},
  };
  const int items[] = {IDC_RADIOGROUP2_0, IDC_RADIOGROUP2_1, IDC_RADIOGROUP2_2};
  for (const FactsCase& c : cases) {
    SCOPED_TRACE(c.story);
    const PageState state = DerivePageState(Settings{}, c.facts);
    EXPECT_EQ(Enabled(state, IDC_CHECKBOX2), c.trayOption);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(Enabled(state, items[i]), c.autostartItems[i]) << "item " << i;
  }
}

TEST(DerivePageState, TheQualityLabelsShowTheSlidersTwoEnds) {
  Settings settings;
  settings.QualityJPEG = 42;
  const PageState state = DerivePageState(settings, RuntimeFacts{});
  EXPECT_EQ(state.qualityLabel, "42 %");
  EXPECT_EQ(state.compressionLabel, "58 %");
}

TEST(DerivePageState, NamesEveryControlOnce) {
  const PageState state = DerivePageState(Settings{}, RuntimeFacts{});
  for (size_t i = 0; i < state.controls.size(); ++i) {
    for (size_t j = i + 1; j < state.controls.size(); ++j) {
      EXPECT_NE(state.controls[i].id, state.controls[j].id) << "control " << state.controls[i].id;
    }
  }
}

}  // namespace
}  // namespace tessellum
