// Moves the settings between the record and the controls of the settings pages, by the table of
// which control holds which setting.
#pragma once

#include <windows.h>

#include <array>
#include <string>
#include <vector>

#include "app/page_bindings.h"
#include "app/page_state.h"
#include "ui/settings_page.h"
#include "settings/key_names.h"
#include "settings/shortcut_text.h"
#include "lang/translation.h"
#include "settings/settings.h"

namespace tessellum {

// The six settings pages in tab order; a control is found on whichever page holds its id.
class PageSet {
 public:
  explicit PageSet(std::array<SettingsPage*, 6> pages) : pages_(pages) {}
  HWND Control(int id) const;
  SettingsPage* PageOf(int id) const;

 private:
  std::array<SettingsPage*, 6> pages_;
};

// Ranges of the numeric controls, the fixed items of the format and language lists, and the
// installed fonts (sorted) in the font list. Run once, before the first values are shown.
void SetUpPageControls(const PageSet& pages, const std::vector<std::string>& sortedFonts);

// Enables and disables the controls and sets the labels as `state` says, on the pages there are,
// their texts in the language of `strings`; a control already so is left alone.
void ShowPageState(const PageState& state, const PageSet& pages, const Strings& strings);
void EnableControl(HWND control, bool enabled);

// Puts every setting into its control, as the control takes it; given what the controls show
// already, only the settings that differ from it.
void ShowSettingsOnPages(const Settings& settings, const PageSet& pages, const KeyNames& keyNames,
                         const Settings* shown = nullptr, HWND leaveAlone = nullptr);

// The key and modifiers a hot-key editor holds, as the user pressed them.
ShortCut HotKeyEditorValue(HWND editor);

// Reads one setting back from its control, a typed number brought into its range. False when the
// control shows something other than the value read (a number out of range, or no number).
bool ReadBoundControl(const PageBinding& binding, Settings& settings, const PageSet& pages,
                      const KeyNames& keyNames);

}  // namespace tessellum
