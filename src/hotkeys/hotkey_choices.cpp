#include "hotkeys/hotkey_choices.h"

#include "hotkeys/hotkey_plan.h"

namespace tessellum {

namespace {

constexpr int kSettingsHotkey = 4;

int& ModeField(Settings& settings, int hotkey) {
  int* modes[5] = {&settings.HotKey1Mode, &settings.HotKey2Mode, &settings.HotKey3Mode,
                   &settings.HotKey4Mode, &settings.HotKey5Mode};
  return *modes[hotkey - 1];
}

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
  return settings.HotKey4Mode == kHotkeyDisabled ? TrayOptionLock::ForceOn : TrayOptionLock::Unchanged;
}

bool CombinationChangeReregisters(const std::string& editorText) { return !editorText.empty(); }

int HotkeyMode(const Settings& settings, int hotkey) {
  const int modes[5] = {settings.HotKey1Mode, settings.HotKey2Mode, settings.HotKey3Mode, settings.HotKey4Mode,
                        settings.HotKey5Mode};
  return modes[hotkey - 1];
}

void SetHotkeyMode(Settings& settings, int hotkey, int mode) { ModeField(settings, hotkey) = mode; }

const std::string& UserHotkeyText(const Settings& settings, int hotkey) {
  const std::string* texts[5] = {&settings.UserHotKey1, &settings.UserHotKey2, &settings.UserHotKey3,
                                 &settings.UserHotKey4, &settings.UserHotKey5};
  return *texts[hotkey - 1];
}

std::vector<int> DisableEmptyUserHotkeys(Settings& settings) {
  std::vector<int> changed;
  for (int hotkey = 1; hotkey <= 5; ++hotkey) {
    if (HotkeyMode(settings, hotkey) == kHotkeyUserDefined && UserHotkeyText(settings, hotkey).empty()) {
      SetHotkeyMode(settings, hotkey, kHotkeyDisabled);
      changed.push_back(hotkey);
    }
  }
  return changed;
}

}  // namespace tessellum
