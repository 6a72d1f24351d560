// Ports: what the settings flows ask of the program beyond the record: the main window's place,
// what the pages show besides the values (the first tab, the interface texts, the font list), and
// what a loaded, imported or edited value sets off (stay-on-top, the tray icon, the hotkeys). Each
// is implemented by the part that owns it; what the pages show of the values follows from the
// record alone.
#pragma once

#include <string>
#include <vector>

namespace tessellum {

struct WindowPosition {
  int left = 0;
  int top = 0;
};

// The main window's edges, in screen pixels.
class SettingsWindowPlace {
 public:
  virtual ~SettingsWindowPlace() = default;
  virtual WindowPosition MainWindowPosition() = 0;
  virtual void SetMainWindowLeft(int left) = 0;
  virtual void SetMainWindowTop(int top) = 0;
};

// The settings pages, beyond the values they show.
class SettingsPagesView {
 public:
  virtual ~SettingsPagesView() = default;
  // The first settings tab becomes the active one.
  virtual void ShowFirstSettingsTab() = 0;
  // Each page starts at its top the next time it is shown.
  virtual void ScrollPagesToTop() = 0;
  // The texts of the chosen interface language go onto every control.
  virtual void TranslateProgramInterface() = 0;
  // The font list is refilled with the installed families (the font-choice rule).
  virtual void ShowFontList(const std::vector<std::string>& sortedFonts) = 0;
};

// What a changed value sets off outside the record and the pages.
class SettingsReactions {
 public:
  virtual ~SettingsReactions() = default;
  // The main window stays above other windows or not, as the record now says.
  virtual void ApplyStayOnTop(bool onTop) = 0;
  // After start-up only (an import, a user's edit): the reactions bound at the end of start-up.
  // The tray icon option changed.
  virtual void TrayIconOptionChanged() = 0;
  // Hotkey 1..6: the click handler of its newly ticked choice (re-registers the hotkeys).
  virtual void HotkeyChoiceChanged(int hotkey) = 0;
  // Hotkey 1..6: its editor's change handler (re-registers the hotkeys when not empty).
  virtual void HotkeyCombinationChanged(int hotkey) = 0;
};

// The three together, as the settings flows are handed them.
struct SettingsView {
  SettingsWindowPlace& window;
  SettingsPagesView& pages;
  SettingsReactions& reactions;
};

}  // namespace tessellum
