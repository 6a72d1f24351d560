/*
 * Checks how the state of the settings pages is derived: which controls are enabled, what the
 * quality labels say and which notice stands beside each hotkey. Each test passes Settings and
 * RuntimeFacts to DerivePageState and reads the returned PageState, so no window is needed. The
 * larger tests are tables whose rows carry a story that names the row when it fails. Controls are
 * looked up by id, which relies on an id appearing once in the result; the last test checks that.
 */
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
  // A control left out must not pass for a disabled one: the false returned below would satisfy
  // the rows that expect false. ADD_FAILURE records the failure without stopping the test, so the
  // remaining ids are still checked.
  ADD_FAILURE() << "control " << id << " has no state";
  return false;
}

struct DependentCase {
  const char* story;
  // A plain function pointer: the lambdas in the table convert to it as long as they capture
  // nothing.
  void (*change)(Settings&);
  // Refers to an array that lives as long as the table initialised with it, so a copy of a row
  // must not outlive the table.
  std::initializer_list<int> ids;
  bool enabled;
};

TEST(DerivePageState, EachDependentControlFollowsTheSettingsItDependsOn) {
  // The stories count hotkeys and sound events from 1, the setting arrays from 0: hotkey 3 is
  // HotKeyModes[2] and event 5 is SoundEvents[4]. In these rows hotkey mode 1 opens the editor,
  // while 0 and 2 keep it closed.
  const DependentCase cases[] = {
      {"priority management off", [](Settings& s) { s.PriorityChange = false; },
       {IDC_PRIORITY_AUTOMATIC, IDC_PRIORITY_FIXED, IDC_PRIORITY_CLASS_LABEL, IDC_PRIORITY_CLASS}, false},
      {"priority management on", [](Settings& s) { s.PriorityChange = true; },
       {IDC_PRIORITY_AUTOMATIC, IDC_PRIORITY_FIXED, IDC_PRIORITY_CLASS_LABEL, IDC_PRIORITY_CLASS}, true},
      {"hotkey 3 user-defined", [](Settings& s) { s.HotKeyModes[2] = 1; }, {IDC_HOTKEY_AREA}, true},
      {"hotkey 3 default", [](Settings& s) { s.HotKeyModes[2] = 0; }, {IDC_HOTKEY_AREA}, false},
      {"hotkey 5 disabled", [](Settings& s) { s.HotKeyModes[4] = 2; }, {IDC_HOTKEY_CHANGE_MODE}, false},
      {"date and time off", [](Settings& s) { s.EnableDateTime = false; }, {IDC_WATERMARK_DATE_TIME_FORMAT}, false},
      {"date and time on", [](Settings& s) { s.EnableDateTime = true; }, {IDC_WATERMARK_DATE_TIME_FORMAT}, true},
      {"no box behind the text", [](Settings& s) { s.InscriptionTransporent = true; },
       {IDC_WATERMARK_BACKGROUND_COLOUR}, false},
      {"a box behind the text", [](Settings& s) { s.InscriptionTransporent = false; },
       {IDC_WATERMARK_BACKGROUND_COLOUR}, true},
      // The centred positions ignore the horizontal margin; the centre both.
      {"top centre", [](Settings& s) { s.InscriptionCoordinates = 4; },
       {IDC_WATERMARK_OFFSET_X_LABEL, IDC_WATERMARK_OFFSET_X, IDC_WATERMARK_OFFSET_X_UPDOWN}, false},
      {"top centre keeps the vertical margin", [](Settings& s) { s.InscriptionCoordinates = 4; },
       {IDC_WATERMARK_OFFSET_Y_LABEL, IDC_WATERMARK_OFFSET_Y, IDC_WATERMARK_OFFSET_Y_UPDOWN}, true},
      {"centre", [](Settings& s) { s.InscriptionCoordinates = 6; },
       {IDC_WATERMARK_OFFSET_X_LABEL, IDC_WATERMARK_OFFSET_X, IDC_WATERMARK_OFFSET_Y_LABEL,
           IDC_WATERMARK_OFFSET_Y}, false},
      {"a corner", [](Settings& s) { s.InscriptionCoordinates = 1; },
       {IDC_WATERMARK_OFFSET_X, IDC_WATERMARK_OFFSET_Y}, true},
      // A sound row's kinds and Test follow its box; its file and Browse need the audio-file kind.
      {"event 2 off", [](Settings& s) { s.SoundEvents[1] = false; },
       {IDC_SOUND_MANUAL_DEFAULT, IDC_SOUND_MANUAL_FILE, IDC_SOUND_MANUAL_SPEAKER, IDC_SOUND_MANUAL_TEST,
           IDC_SOUND_MANUAL_PATH, IDC_SOUND_MANUAL_BROWSE}, false},
      {"event 2 on, the speaker",
       [](Settings& s) {
         s.SoundEvents[1] = true;
         // Kind 2 is the speaker. The next row repeats these settings for the file controls,
         // because a row holds a single expected state for its ids.
         s.Sounds[1] = 2;
       },
       {IDC_SOUND_MANUAL_DEFAULT, IDC_SOUND_MANUAL_FILE, IDC_SOUND_MANUAL_SPEAKER, IDC_SOUND_MANUAL_TEST}, true},
      {"event 2 on, the speaker: no file",
       [](Settings& s) {
         s.SoundEvents[1] = true;
         s.Sounds[1] = 2;
       },
       {IDC_SOUND_MANUAL_PATH, IDC_SOUND_MANUAL_BROWSE}, false},
      {"event 5 on, an audio file",
       [](Settings& s) {
         s.SoundEvents[4] = true;
         s.Sounds[4] = 1;
       },
       {IDC_SOUND_CLIPBOARD_PATH, IDC_SOUND_CLIPBOARD_BROWSE}, true},
      {"event 5 off, an audio file",
       [](Settings& s) {
         s.SoundEvents[4] = false;
         // With the box on, this kind would enable the file controls, so the expected false comes
         // from the box alone.
         s.Sounds[4] = 1;
       },
       {IDC_SOUND_CLIPBOARD_PATH, IDC_SOUND_CLIPBOARD_BROWSE}, false},
      {"the after-save action off",
       [](Settings& s) {
         s.ExecuteAfterSaving = false;
         // Mode 3 enables the command controls when the action is on, so this row shows that the
         // switch overrides the mode.
         s.ExecuteMode = 3;
       },
       {IDC_AFTER_SAVE_OPEN_FOLDER, IDC_AFTER_SAVE_RUN_COMMAND, IDC_AFTER_SAVE_COMMAND, IDC_AFTER_SAVE_TEST,
           IDC_AFTER_SAVE_VARIABLES}, false},
      {"the after-save action on, open the folder",
       [](Settings& s) {
         s.ExecuteAfterSaving = true;
         // The buttons of modes not chosen must be enabled too, or the user could not move to
         // them; the next row checks that the command's own controls stay disabled in this mode.
         s.ExecuteMode = 0;
       },
       {IDC_AFTER_SAVE_OPEN_FOLDER, IDC_AFTER_SAVE_OPEN_FILE, IDC_AFTER_SAVE_OPEN_WITH,
           IDC_AFTER_SAVE_RUN_COMMAND}, true},
      {"the after-save action on, open the folder: no command",
       [](Settings& s) {
         s.ExecuteAfterSaving = true;
         s.ExecuteMode = 0;
       },
       {IDC_AFTER_SAVE_COMMAND, IDC_AFTER_SAVE_TEST, IDC_AFTER_SAVE_NOTE_IMAGE, IDC_AFTER_SAVE_VARIABLES,
           IDC_AFTER_SAVE_VARIABLE_FILENAME, IDC_AFTER_SAVE_VARIABLE_APPDIR}, false},
      {"the after-save action on, run a command",
       [](Settings& s) {
         s.ExecuteAfterSaving = true;
         s.ExecuteMode = 3;
       },
       {IDC_AFTER_SAVE_COMMAND, IDC_AFTER_SAVE_TEST, IDC_AFTER_SAVE_NOTE_IMAGE, IDC_AFTER_SAVE_VARIABLES,
           IDC_AFTER_SAVE_VARIABLE_FILENAME, IDC_AFTER_SAVE_VARIABLE_APPDIR}, true},
      {"a series stopped by hand", [](Settings& s) { s.ManualSerial = true; },
       {IDC_SERIES_QUANTITY_LABEL, IDC_SERIES_QUANTITY, IDC_SERIES_QUANTITY_UPDOWN}, false},
      {"a series stopped after its count", [](Settings& s) { s.ManualSerial = false; },
       {IDC_SERIES_QUANTITY_LABEL, IDC_SERIES_QUANTITY, IDC_SERIES_QUANTITY_UPDOWN}, true},
  };
  for (const DependentCase& c : cases) {
    SCOPED_TRACE(c.story);
    // Fresh defaults for each row, so nothing carries over from the one before. A row sets what it
    // is about and takes the rest as Settings starts out.
    Settings settings;
    c.change(settings);
    const PageState state = DerivePageState(settings, RuntimeFacts{});
    for (int id : c.ids) EXPECT_EQ(Enabled(state, id), c.enabled) << "control " << id;
  }
}

struct FactsCase {
  const char* story;
  // Filled by position in the table: administrator, current autostart choice, settings hotkey
  // disabled.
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
  // Same order as autostartItems, since the loop pairs them by index.
  const int items[] = {IDC_AUTOSTART_OFF, IDC_AUTOSTART_ALL_USERS, IDC_AUTOSTART_CURRENT_USER};
  for (const FactsCase& c : cases) {
    SCOPED_TRACE(c.story);
    const PageState state = DerivePageState(Settings{}, c.facts);
    EXPECT_EQ(Enabled(state, IDC_TRAY_ICON), c.trayOption);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(Enabled(state, items[i]), c.autostartItems[i]) << "item " << i;
  }
}

TEST(DerivePageState, TheQualityLabelsShowTheSlidersTwoEnds) {
  Settings settings;
  settings.QualityJPEG = 42;
  const PageState state = DerivePageState(settings, RuntimeFacts{});
  EXPECT_EQ(state.qualityLabel, "42 %");
  // The two labels add up to 100: quality 42 leaves 100 - 42 = 58.
  EXPECT_EQ(state.compressionLabel, "58 %");
}

// Beside each editor, why its hotkey is not registered; nothing beside a registered one.
TEST(DerivePageState, EachHotkeyStateLabelSaysWhyItsCombinationIsMissing) {
  RuntimeFacts facts;
  facts.hotkeyMarks = {HotkeyMark::kTakenByAnotherProgram, HotkeyMark::kRegistered, HotkeyMark::kRegistered,
                       HotkeyMark::kRegistered, HotkeyMark::kTakenByHotkeyAbove, HotkeyMark::kTakenByAnotherProgram};
  const PageState state = DerivePageState(Settings{}, facts);
  // The marks above pair with these labels by position. The whole list is compared, so a
  // registered hotkey needs its own entry with 0, and a missing or reordered label fails. A
  // combination taken by another program gives 885, one taken by a hotkey above gives 886.
  EXPECT_EQ(state.hotkeyMarks, (std::vector<LabelText>{{IDC_HOTKEY_FULL_SCREEN_STATE, 885},
                                                       {IDC_HOTKEY_ACTIVE_WINDOW_STATE, 0},
                                                       {IDC_HOTKEY_AREA_STATE, 0},
                                                       {IDC_HOTKEY_SETTINGS_STATE, 0},
                                                       {IDC_HOTKEY_CHANGE_MODE_STATE, 886},
                                                       {IDC_HOTKEY_PIN_AREA_STATE, 885}}));
}

TEST(DerivePageState, NamesEveryControlOnce) {
  const PageState state = DerivePageState(Settings{}, RuntimeFacts{});
  for (size_t i = 0; i < state.controls.size(); ++i) {
    // Enabled stops at the first match, so a second entry with the opposite state would go unseen
    // by the tests above. Starting after i compares each pair once.
    for (size_t j = i + 1; j < state.controls.size(); ++j) {
      EXPECT_NE(state.controls[i].id, state.controls[j].id) << "control " << state.controls[i].id;
    }
  }
}

}  // namespace
}  // namespace tessellum
