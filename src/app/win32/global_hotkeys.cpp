#include "app/win32/global_hotkeys.h"

#include <utility>

#include "app/win32/message_boxes.h"
#include "hotkeys/printscreen_takeover.h"
#include "hotkeys/win32/system_printscreen.h"
#include "lang/text_ids.h"
#include "page_ids.h"
#include "ui/wine.h"

namespace tessellum {

GlobalHotkeys::GlobalHotkeys(const ui::Window& window, Settings& settings, const AppFlags& flags,
                             const Strings& strings, SettingsPages& pages, TrayPresence& tray,
                             std::function<void()> showHotkeysPage)
    : window_(window),
      settings_(settings),
      flags_(flags),
      strings_(strings),
      pages_(pages),
      tray_(tray),
      showHotkeysPage_(std::move(showHotkeysPage)) {}

void GlobalHotkeys::ApplyTrayLock(TrayOptionLock lock) {
  if (lock == TrayOptionLock::Unchanged) return;
  trayOptionLocked_ = lock == TrayOptionLock::ForceOn;
  if (trayOptionLocked_ && !settings_.TrayIconEnabled) {
    settings_.TrayIconEnabled = true;
    // Ticking the box runs its reaction once it is bound.
    tray_.OptionChanged();
  }
}

void GlobalHotkeys::DropEmptyUserHotkeys() {
  // The focus leaves a user-defined choice that is about to be unticked.
  if (IsWindowVisible(window_.Handle())) {
    pages_.MoveFocusOffControls({IDC_HOTKEY_FULL_SCREEN_USER, IDC_HOTKEY_ACTIVE_WINDOW_USER,
        IDC_HOTKEY_AREA_USER, IDC_HOTKEY_SETTINGS_USER, IDC_HOTKEY_PIN_AREA_USER});
  }
  const std::vector<int> disabled = DisableEmptyUserHotkeys(settings_);
  if (disabled.empty()) return;
  for (int hotkey : disabled) OnChoice(hotkey);
}

void GlobalHotkeys::OnCombination(int hotkey) {
  if (CombinationChangeReregisters(UserHotkeyText(settings_, hotkey))) Reregister();
}

void GlobalHotkeys::OnChoice(int hotkey) {
  const int mode = HotkeyMode(settings_, hotkey);
  const ChoiceReaction reaction =
      ReactToHotkeyChoice(hotkey, mode, UserHotkeyText(settings_, hotkey).empty());
  ApplyTrayLock(reaction.tray);
  if (reaction.reregister) Reregister();
}

void GlobalHotkeys::SetHotkeysRegistered(bool reg) {
  registrar_.UnregisterAll(window_.Handle());
  if (!reg) return;
  const std::vector<HotkeyRegistration> plan = PlanHotkeys(Choices());
  if (ui::RunningUnderWine()) {
    std::vector<unsigned> keys;
    for (const HotkeyRegistration& hotkey : plan) keys.push_back(hotkey.virtualKey);
    keyboardWatch_.Watch(keys);
  }
  registrar_.Register(window_.Handle(), plan,
                      [this](const HotkeyRegistration& failed) { ReportNotRegistered(failed.name); });
  // The pages show the refusals with their next state, after the edit or the start that led here.
  tray_.FollowTimer(registrar_.AnyRefused());
}

void GlobalHotkeys::RetryRefused() {
  if (flags_.ended || !window_.Handle() || !registrar_.AnyRefused()) return;
  if (!registrar_.RetryRefused(window_.Handle())) return;
  tray_.FollowTimer(registrar_.AnyRefused());
}

std::array<HotkeyChoice, kHotkeyCount> GlobalHotkeys::Choices() const {
  std::array<HotkeyChoice, kHotkeyCount> choices{};
  for (size_t i = 0; i < kHotkeyCount; ++i) {
    // What the user pressed in the editor, else the stored text's reading.
    const std::string& text = settings_.UserHotKeys[i];
    const ShortCut shortcut = pages_.Model().TypedShortcut(static_cast<int>(i) + 1, text)
                                  .value_or(ParseShortcutText(text, keyNames_));
    choices[i] = {settings_.HotKeyModes[i], shortcut, text};
  }
  return choices;
}

void GlobalHotkeys::ReportNotRegistered(const std::string& name) {
  if (!ReportHotkeyFailure(flags_.oneShot, WorkModeOf(settings_))) return;
  ShowProgramMessage(window_.Handle(), HotkeyFailureMessage(strings_, name), MB_ICONERROR | MB_OK);
  showHotkeysPage_();
}

void GlobalHotkeys::CheckPrintScreenTakeover() {
  if (!WarnOfPrintScreenTakeover(settings_, PlanHotkeys(Choices()), SystemTakesPrintScreen(), flags_.oneShot)) {
    return;
  }
  // Owned by what the start-up requests showed (the preview, the settings, the area overlay), so
  // that it stays above the window it blocks; by the hidden main window otherwise.
  HWND owner = GetActiveWindow();
  if (!owner || !IsWindowVisible(owner)) owner = window_.Handle();
  if (ShowProgramMessage(owner, strings_.Lookup(kTextPrintScreenTakeover), MB_ICONQUESTION | MB_YESNO) == IDYES) {
    OpenPrintScreenSetting(window_.Handle());
  }
}

int GlobalHotkeys::Pressed(WPARAM identifier, LPARAM combination, bool windowVisible) {
  const int pressed = registrar_.HotkeyOf(identifier);
  if (pressed == 0) return 0;
  // One press, one action. Windows sends no repeats of a held key (MOD_NOREPEAT); Wine ignores the
  // flag, so there each message is matched to the key-down it came from.
  if (ui::RunningUnderWine() && !keyboardWatch_.Press(combination, static_cast<DWORD>(GetMessageTime()))) return 0;
  // A combination typed into a hotkey editor is being chosen, not used.
  if (windowVisible && pages_.HotkeyEditorHasFocus()) return 0;
  return pressed;
}

}  // namespace tessellum
