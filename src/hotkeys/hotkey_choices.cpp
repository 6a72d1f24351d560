#include "hotkeys/hotkey_choices.h"

#include "hotkeys/hotkey_plan.h"

namespace tessellum {

namespace {

constexpr int kSettingsHotkey = 4;

size_t Place(int hotkey) { return static_cast<size_t>(hotkey - 1); }

}  // namespace

ChoiceReaction ReactToHotkeyChoice(int hotkey, int mode, bool editorEmpty) {
  ChoiceReaction reaction;
  const bool settingsHotkey = hotkey == kSettingsHotkey;
  switch (mode) {
    case kHotkeyDefault:
      reaction.reregister = true;
      if (settingsHotkey) reaction.tray = TrayOptionLock::Unlock;
      break;
    case kHotkeyUserDefined:
      reaction.reregister = !editorEmpty;
      if (settingsHotkey && !editorEmpty) reaction.tray = TrayOptionLock::Unlock;
      break;
    case kHotkeyDisabled:
      reaction.reregister = true;
      if (settingsHotkey) reaction.tray = TrayOptionLock::ForceOn;
      break;
    default:
      break;
  }
  return reaction;
}

bool HotkeyEditorEnabled(int mode) { return mode == kHotkeyUserDefined; }

TrayOptionLock TrayLockAtStartUp(const Settings& settings) {
  return HotkeyMode(settings, kSettingsHotkey) == kHotkeyDisabled ? TrayOptionLock::ForceOn
                                                                  : TrayOptionLock::Unchanged;
}

bool CombinationChangeReregisters(const std::string& editorText) { return !editorText.empty(); }

int HotkeyMode(const Settings& settings, int hotkey) { return settings.HotKeyModes[Place(hotkey)]; }

void SetHotkeyMode(Settings& settings, int hotkey, int mode) { settings.HotKeyModes[Place(hotkey)] = mode; }

const std::string& UserHotkeyText(const Settings& settings, int hotkey) {
  return settings.UserHotKeys[Place(hotkey)];
}

std::vector<int> DisableEmptyUserHotkeys(Settings& settings) {
  std::vector<int> changed;
  for (int hotkey = 1; hotkey <= static_cast<int>(kHotkeyCount); ++hotkey) {
    if (HotkeyMode(settings, hotkey) == kHotkeyUserDefined && UserHotkeyText(settings, hotkey).empty()) {
      SetHotkeyMode(settings, hotkey, kHotkeyDisabled);
      changed.push_back(hotkey);
    }
  }
  return changed;
}

}  // namespace tessellum
