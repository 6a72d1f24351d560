#include "app/page_state.h"

#include <array>
#include <initializer_list>

#include "hotkeys/hotkey_choices.h"
#include "inscription/inscription.h"
#include "output/quality.h"
#include "page_ids.h"
#include "settings/autostart.h"

namespace tessellum {

namespace {

struct SoundRow {
  int kinds[3];  // system sound, audio file, speaker
  int test;
  int file;
  int browse;
};

// Events 1 (the shot) to 5 (the four work modes chosen by hotkey).
constexpr SoundRow kSoundRows[] = {
    {{IDC_RADIOBUTTON15, IDC_RADIOBUTTON16, IDC_RADIOBUTTON17}, IDC_PNGBITBTN5, IDC_EDIT4, IDC_PNGBITBTN4},
    {{IDC_RADIOBUTTON26, IDC_RADIOBUTTON27, IDC_RADIOBUTTON28}, IDC_PNGBITBTN7, IDC_EDIT7, IDC_PNGBITBTN6},
    {{IDC_RADIOBUTTON29, IDC_RADIOBUTTON30, IDC_RADIOBUTTON31}, IDC_PNGBITBTN9, IDC_EDIT8, IDC_PNGBITBTN8},
    {{IDC_RADIOBUTTON32, IDC_RADIOBUTTON33, IDC_RADIOBUTTON34}, IDC_PNGBITBTN11, IDC_EDIT9, IDC_PNGBITBTN10},
    {{IDC_RADIOBUTTON35, IDC_RADIOBUTTON36, IDC_RADIOBUTTON37}, IDC_PNGBITBTN13, IDC_EDIT10, IDC_PNGBITBTN12},
};
constexpr int kAudioFileKind = 1;
constexpr int kRunCommandMode = 3;
constexpr int kHotkeyEditors[] = {IDC_HOTKEY1, IDC_HOTKEY2, IDC_HOTKEY3, IDC_HOTKEY4, IDC_HOTKEY5};

}  // namespace

PageState DerivePageState(const Settings& s, const RuntimeFacts& facts) {
  PageState state;
  auto set = [&state](std::initializer_list<int> ids, bool enabled) {
    for (int id : ids) state.controls.push_back({id, enabled});
  };
  set({IDC_RADIOBUTTON1, IDC_RADIOBUTTON2, IDC_LABEL6, IDC_COMBOBOX1}, s.PriorityChange);
  for (size_t i = 0; i < kNumberedCount; ++i) set({kHotkeyEditors[i]}, HotkeyEditorEnabled(s.HotKeyModes[i]));
  set({IDC_COMBOBOX7}, s.EnableDateTime);
  set({IDC_PANEL7}, !s.InscriptionTransporent);
  const MarginUse margins = MarginsUsedBy(s.InscriptionCoordinates);
  set({IDC_LABEL40, IDC_SPINEDIT6, IDC_SPINEDIT6_UPDOWN}, margins.horizontal);
  set({IDC_LABEL41, IDC_SPINEDIT7, IDC_SPINEDIT7_UPDOWN}, margins.vertical);
  for (size_t i = 0; i < kNumberedCount; ++i) {
    const SoundRow& row = kSoundRows[i];
    const bool on = s.SoundEvents[i];
    set({row.kinds[0], row.kinds[1], row.kinds[2], row.test}, on);
    set({row.file, row.browse}, on && s.Sounds[i] == kAudioFileKind);
  }
  set({IDC_RADIOBUTTON18, IDC_RADIOBUTTON19, IDC_RADIOBUTTON20, IDC_RADIOBUTTON38}, s.ExecuteAfterSaving);
  // The command field, its Test button, and the picture and labels that explain the variables.
  set({IDC_EDIT11, IDC_PNGBITBTN17, IDC_IMAGE6, IDC_LABEL48, IDC_LABEL51, IDC_LABEL53},
      s.ExecuteAfterSaving && s.ExecuteMode == kRunCommandMode);
  set({IDC_LABEL25, IDC_SPINEDIT2, IDC_SPINEDIT2_UPDOWN}, !s.ManualSerial);
  set({IDC_CHECKBOX2}, !facts.trayOptionLocked);
  const std::array<bool, 3> autostart = AutostartItemsEnabled(facts.isAdmin, facts.autostart);
  const int autostartItems[] = {IDC_RADIOGROUP2_0, IDC_RADIOGROUP2_1, IDC_RADIOGROUP2_2};
  for (size_t i = 0; i < autostart.size(); ++i) set({autostartItems[i]}, autostart[i]);
  state.qualityLabel = QualityLabel(s.QualityJPEG);
  state.compressionLabel = CompressionLabel(s.QualityJPEG);
  return state;
}

}  // namespace tessellum
