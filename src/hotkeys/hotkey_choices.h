// What the Hotkeys page does when a choice is ticked or an editor changes, and the clean-up of
// user-defined choices left without a combination.
#pragma once

#include <string>
#include <vector>

#include "settings/settings.h"

namespace tessellum {

// Without the settings hotkey the settings are reachable only from the tray: while hotkey 4 is
// Disabled the tray option is forced on and locked.
enum class TrayOptionLock { Unchanged, Unlock, ForceOn };

struct ChoiceReaction {
  bool reregister = false;
  TrayOptionLock tray = TrayOptionLock::Unchanged;
};

// The reaction to ticking `mode` for hotkey 1..5; `editorEmpty` tells whether its editor holds no
// combination. A user-defined choice with an empty editor keeps the registrations as they are.
ChoiceReaction ReactToHotkeyChoice(int hotkey, int mode, bool editorEmpty);

// The state the page starts in after the load: the editors of user-defined choices enabled, the
// tray option locked on while hotkey 4 is Disabled.
bool HotkeyEditorEnabled(int mode);
TrayOptionLock TrayLockAtStartUp(const Settings& settings);

// An editor's change re-registers the hotkeys only once it holds a combination: holding only
// modifiers changes nothing.
bool CombinationChangeReregisters(const std::string& editorText);

int HotkeyMode(const Settings& settings, int hotkey);
void SetHotkeyMode(Settings& settings, int hotkey, int mode);
const std::string& UserHotkeyText(const Settings& settings, int hotkey);

// Turns each user-defined choice whose editor is empty into Disabled; the hotkeys so changed, in
// order, for their choice handlers to run.
std::vector<int> DisableEmptyUserHotkeys(Settings& settings);

}  // namespace tessellum
