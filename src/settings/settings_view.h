// Port: what the settings flows ask of the main window beyond the record: its position, the first
// tab, the interface texts, the font list, stay-on-top, and what a loaded or imported value sets
// off there (the tray icon, the hotkeys). What the pages show follows from the record alone.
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

  // The font list is refilled with the installed families (the font-choice rule).
  virtual void ShowFontList(const std::vector<std::string>& sortedFonts) = 0;

  // The main window stays above other windows or not, as the record now says.
  virtual void ApplyStayOnTop(bool onTop) = 0;

  // After start-up only (an import, a user's edit): the reactions bound at the end of start-up.
  // The tray icon option changed.
  virtual void TrayIconOptionChanged() = 0;
  // Hotkey 1..5: the click handler of its newly ticked choice (re-registers the hotkeys).
  virtual void HotkeyChoiceChanged(int hotkey) = 0;
  // Hotkey 1..5: its editor's change handler (re-registers the hotkeys when not empty).
  virtual void HotkeyCombinationChanged(int hotkey) = 0;
};

}  // namespace tessellum
