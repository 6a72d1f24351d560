// Port: the settings pages and the main window as the settings flows see them. Loading and
// importing put values into the controls, and each control reacts as it does to a user's change;
// these are those reactions, and what the flows read from the window itself.
#pragma once

#include <string>
#include <vector>

namespace tessellum {

struct WindowPosition {
  int left = 0;
  int top = 0;
};

class SettingsView {
 public:
  virtual ~SettingsView() = default;

  // The main window's edges, in screen pixels.
  virtual WindowPosition MainWindowPosition() = 0;
  virtual void SetMainWindowLeft(int left) = 0;
  virtual void SetMainWindowTop(int top) = 0;

  // The first settings tab becomes the active one.
  virtual void ShowFirstSettingsTab() = 0;
  // The texts of the chosen interface language go onto every control.
  virtual void TranslateProgramInterface() = 0;

  // Label1 and Label54 under the quality slider.
  virtual void ShowQualityLabels(const std::string& quality, const std::string& compression) = 0;
  // The font list is refilled with the installed families (the font-choice rule).
  virtual void ShowFontList(const std::vector<std::string>& sortedFonts) = 0;

  // SettingsPriorityCheck: RadioButton1, RadioButton2, Label6 and ComboBox1.
  virtual void EnablePriorityControls(bool enabled) = 0;
  // CheckFormStyle: the main window stays above other windows or not.
  virtual void ApplyStayOnTop(bool onTop) = 0;
  // CheckMode: the Mode submenu item of the work mode becomes the default; -1 changes nothing.
  virtual void MarkWorkMode(int workMode) = 0;
  // ComboBox7 follows CheckBox11.
  virtual void EnableDateTimeFormats(bool enabled) = 0;
  // Panel7 follows CheckBox12, with its raised or sunken look.
  virtual void EnableBackgroundColour(bool enabled) = 0;
  // Sound event 1..5: its three kind buttons and its Test button.
  virtual void EnableSoundKind(int event, bool enabled) = 0;
  // Sound event 1..5: its file field and its Browse button.
  virtual void EnableSoundFile(int event, bool enabled) = 0;
  // The four after-save mode buttons.
  virtual void EnableAfterSaveModes(bool enabled) = 0;
  // Edit11, its Test button, the picture beside the variables and the three help labels.
  virtual void EnableCommand(bool enabled) = 0;
  // The series' quantity (Label25 and SpinEdit2), usable under the automatic stop only.
  virtual void EnableSeriesQuantity(bool enabled) = 0;

  // After start-up only (an import): the reactions bound at the end of start-up.
  // The tray check box: TrayIconCheckOption.
  virtual void TrayIconOptionChanged() = 0;
  // Hotkey 1..5: the click handler of its newly ticked choice (re-registers the hotkeys).
  virtual void HotkeyChoiceChanged(int hotkey) = 0;
  // Hotkey 1..5: its editor's change handler (re-registers the hotkeys when not empty).
  virtual void HotkeyCombinationChanged(int hotkey) = 0;
};

}  // namespace tessellum
