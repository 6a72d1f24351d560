/*
 * Turns the settings record and the runtime facts into a plain description of the pages: an
 * enabled flag per control id, the text beside each hotkey editor and the two labels under the
 * quality slider. It touches no window and keeps nothing between calls, so whoever receives the
 * PageState applies it. The tables at the top tie an event's or a hotkey's index to its control
 * ids, and DerivePageState walks them in step with the arrays of the record and the facts. Their
 * order therefore has to match those arrays.
 */
#include "app/page_state.h"

#include <array>
#include <initializer_list>

#include "app/page_bindings.h"
#include "hotkeys/hotkey_choices.h"
#include "inscription/inscription.h"
#include "lang/text_ids.h"
#include "output/quality.h"
#include "page_ids.h"
#include "settings/autostart.h"

namespace tessellum {

namespace {

// The controls of one sound event. The place in `kinds` is the number stored in Settings::Sounds,
// which is why kAudioFileKind is 1.
struct SoundRow {
  int kinds[3];  // system sound, audio file, speaker
  int test;
  int file;
  int browse;
};

// Events 1 (the shot) to 5 (the four work modes chosen by hotkey).
constexpr SoundRow kSoundRows[] = {
    {{IDC_SOUND_SHOT_DEFAULT, IDC_SOUND_SHOT_FILE, IDC_SOUND_SHOT_SPEAKER}, IDC_SOUND_SHOT_TEST,
        IDC_SOUND_SHOT_PATH, IDC_SOUND_SHOT_BROWSE},
    {{IDC_SOUND_MANUAL_DEFAULT, IDC_SOUND_MANUAL_FILE, IDC_SOUND_MANUAL_SPEAKER}, IDC_SOUND_MANUAL_TEST,
        IDC_SOUND_MANUAL_PATH, IDC_SOUND_MANUAL_BROWSE},
    {{IDC_SOUND_AUTOSAVE_DEFAULT, IDC_SOUND_AUTOSAVE_FILE, IDC_SOUND_AUTOSAVE_SPEAKER},
        IDC_SOUND_AUTOSAVE_TEST, IDC_SOUND_AUTOSAVE_PATH, IDC_SOUND_AUTOSAVE_BROWSE},
    {{IDC_SOUND_SERIES_DEFAULT, IDC_SOUND_SERIES_FILE, IDC_SOUND_SERIES_SPEAKER}, IDC_SOUND_SERIES_TEST,
        IDC_SOUND_SERIES_PATH, IDC_SOUND_SERIES_BROWSE},
    {{IDC_SOUND_CLIPBOARD_DEFAULT, IDC_SOUND_CLIPBOARD_FILE, IDC_SOUND_CLIPBOARD_SPEAKER},
        IDC_SOUND_CLIPBOARD_TEST, IDC_SOUND_CLIPBOARD_PATH, IDC_SOUND_CLIPBOARD_BROWSE},
};
constexpr int kAudioFileKind = 1;

// Indexed like RuntimeFacts::hotkeyMarks; with fewer entries than that array has, the loop over
// the marks would read past the end.
constexpr int kHotkeyStates[] = {IDC_HOTKEY_FULL_SCREEN_STATE, IDC_HOTKEY_ACTIVE_WINDOW_STATE, IDC_HOTKEY_AREA_STATE,
                                 IDC_HOTKEY_SETTINGS_STATE, IDC_HOTKEY_CHANGE_MODE_STATE, IDC_HOTKEY_PIN_AREA_STATE};

// Any other mark gives 0, which LabelText takes as no text.
int MarkText(HotkeyMark mark) {
  switch (mark) {
    case HotkeyMark::kTakenByAnotherProgram:
      return kTextTakenByAnotherProgram;
    case HotkeyMark::kTakenByHotkeyAbove:
      return kTextTakenByHotkeyAbove;
    default:
      return 0;
  }
}
constexpr int kRunCommandMode = 3;

}  // namespace

// Lists disabled controls as well as enabled ones, so a control whose condition no longer holds is
// reported as off instead of being left out. PageState compares its vectors in order, so the
// entries have to keep a fixed sequence.
PageState DerivePageState(const Settings& s, const RuntimeFacts& facts) {
  PageState state;
  auto set = [&state](std::initializer_list<int> ids, bool enabled) {
    for (int id : ids) state.controls.push_back({id, enabled});
  };
  set({IDC_PRIORITY_AUTOMATIC, IDC_PRIORITY_FIXED, IDC_PRIORITY_CLASS_LABEL, IDC_PRIORITY_CLASS}, s.PriorityChange);
  for (size_t i = 0; i < kHotkeyCount; ++i) set({HotkeyEditors()[i]}, HotkeyEditorEnabled(s.HotKeyModes[i]));
  set({IDC_WATERMARK_DATE_TIME_FORMAT}, s.EnableDateTime);
  set({IDC_WATERMARK_BACKGROUND_COLOUR}, !s.InscriptionTransporent);
  const MarginUse margins = MarginsUsedBy(s.InscriptionCoordinates);
  set({IDC_WATERMARK_OFFSET_X_LABEL, IDC_WATERMARK_OFFSET_X, IDC_WATERMARK_OFFSET_X_UPDOWN}, margins.horizontal);
  set({IDC_WATERMARK_OFFSET_Y_LABEL, IDC_WATERMARK_OFFSET_Y, IDC_WATERMARK_OFFSET_Y_UPDOWN}, margins.vertical);
  // An event that is off disables its whole row, whatever kind is stored. With the event on and
  // kind 0, the three kinds and Test are enabled but the path and Browse are not; kind 1 enables
  // those too.
  for (size_t i = 0; i < kSoundEventCount; ++i) {
    const SoundRow& row = kSoundRows[i];
    const bool on = s.SoundEvents[i];
    set({row.kinds[0], row.kinds[1], row.kinds[2], row.test}, on);
    set({row.file, row.browse}, on && s.Sounds[i] == kAudioFileKind);
  }
  set({IDC_AFTER_SAVE_OPEN_FOLDER, IDC_AFTER_SAVE_OPEN_FILE, IDC_AFTER_SAVE_OPEN_WITH,
      IDC_AFTER_SAVE_RUN_COMMAND}, s.ExecuteAfterSaving);
  // The command field, its Test button, and the picture and labels that explain the variables.
  set({IDC_AFTER_SAVE_COMMAND, IDC_AFTER_SAVE_TEST, IDC_AFTER_SAVE_NOTE_IMAGE, IDC_AFTER_SAVE_VARIABLES,
      IDC_AFTER_SAVE_VARIABLE_FILENAME, IDC_AFTER_SAVE_VARIABLE_APPDIR},
      s.ExecuteAfterSaving && s.ExecuteMode == kRunCommandMode);
  set({IDC_NOTICE_OPENS_FOLDER}, s.ShotNotices);
  set({IDC_SERIES_QUANTITY_LABEL, IDC_SERIES_QUANTITY, IDC_SERIES_QUANTITY_UPDOWN}, !s.ManualSerial);
  set({IDC_TRAY_ICON}, !facts.trayOptionLocked);
  // The flags come without ids, so autostartItems has to list its buttons in the order
  // AutostartItemsEnabled uses.
  const std::array<bool, 3> autostart = AutostartItemsEnabled(facts.isAdmin, facts.autostart);
  const int autostartItems[] = {IDC_AUTOSTART_OFF, IDC_AUTOSTART_ALL_USERS, IDC_AUTOSTART_CURRENT_USER};
  for (size_t i = 0; i < autostart.size(); ++i) set({autostartItems[i]}, autostart[i]);
  // A hotkey without a mark gets an entry too, with text 0, so that an earlier mark can be
  // cleared.
  for (size_t i = 0; i < facts.hotkeyMarks.size(); ++i) {
    state.hotkeyMarks.push_back({kHotkeyStates[i], MarkText(facts.hotkeyMarks[i])});
  }
  state.qualityLabel = QualityLabel(s.QualityJPEG);
  state.compressionLabel = CompressionLabel(s.QualityJPEG);
  return state;
}

}  // namespace tessellum
