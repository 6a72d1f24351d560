// The program's five global hotkeys: their registration by the choices, the reactions to a changed
// choice, one action per press, and the notices of a hotkey that cannot be had.
#include "app/win32/program.h"

#include "hotkeys/hotkey_plan.h"
#include "hotkeys/printscreen_takeover.h"
#include "hotkeys/win32/system_printscreen.h"
#include "lang/text_ids.h"
#include "page_ids.h"
#include "ui/wine.h"

namespace tessellum {

namespace {

constexpr int kHotkeysTab = static_cast<int>(Page::Hotkeys);

}  // namespace

void Program::ApplyHotkeyChoices() {
  ApplyTrayLock(TrayLockAtStartUp(settings_));
}

void Program::ApplyTrayLock(TrayOptionLock lock) {
  if (lock == TrayOptionLock::Unchanged) return;
  trayOptionLocked_ = lock == TrayOptionLock::ForceOn;
  if (trayOptionLocked_ && !settings_.TrayIconEnabled) {
    settings_.TrayIconEnabled = true;
    // Ticking the box runs its reaction once it is bound.
    if (trayOptionBound_) ApplyTrayIconOption();
  }
}

void Program::DropEmptyUserHotkeys() {
  // The focus leaves a user-defined choice that is about to be unticked.
  if (IsWindowVisible(Handle())) {
    pages_.MoveFocusOffControls({IDC_HOTKEY_FULL_SCREEN_USER, IDC_HOTKEY_ACTIVE_WINDOW_USER,
        IDC_HOTKEY_AREA_USER, IDC_HOTKEY_SETTINGS_USER});
  }
  const std::vector<int> disabled = DisableEmptyUserHotkeys(settings_);
  if (disabled.empty()) return;
  for (int hotkey : disabled) OnHotkeyChoice(hotkey);
}

void Program::HotkeyChoiceChanged(int hotkey) {
  if (phase_ != Phase::StartingUp) OnHotkeyChoice(hotkey);
}

void Program::HotkeyCombinationChanged(int hotkey) {
  if (!CombinationChangeReregisters(UserHotkeyText(settings_, hotkey))) return;
  SetHotkeysRegistered(false);
  SetHotkeysRegistered(true);
}

void Program::OnHotkeyChoice(int hotkey) {
  const int mode = HotkeyMode(settings_, hotkey);
  const ChoiceReaction reaction =
      ReactToHotkeyChoice(hotkey, mode, UserHotkeyText(settings_, hotkey).empty());
  ApplyTrayLock(reaction.tray);
  if (reaction.reregister) {
    SetHotkeysRegistered(false);
    SetHotkeysRegistered(true);
  }
}

void Program::SetHotkeysRegistered(bool reg) {
  hotkeys_.UnregisterAll(Handle());
  if (!reg) return;
  const std::vector<HotkeyRegistration> plan = PlanHotkeys(HotkeyChoices());
  if (ui::RunningUnderWine()) {
    std::vector<unsigned> keys;
    for (const HotkeyRegistration& hotkey : plan) keys.push_back(hotkey.virtualKey);
    keyboardWatch_.Watch(keys);
  }
  hotkeys_.Register(Handle(), plan,
                    [this](const HotkeyRegistration& failed) { ReportHotkeyNotRegistered(failed.name); });
  // The pages show the refusals with their next state, after the edit or the start that led here.
  FollowTrayTimer();
}

void Program::RetryRefusedHotkeys() {
  if (flags_.ended || !Handle() || !hotkeys_.AnyRefused()) return;
  if (!hotkeys_.RetryRefused(Handle())) return;
  FollowTrayTimer();
}

void Program::FollowTrayTimer() {
  if (flags_.ended || !Handle()) return;
  if ((trayOptionBound_ && settings_.TrayIconEnabled) || hotkeys_.AnyRefused()) {
    SetTimer(Handle(), kTrayTimer, kTrayTimerMs, nullptr);
  } else {
    KillTimer(Handle(), kTrayTimer);
  }
}

std::array<HotkeyChoice, 5> Program::HotkeyChoices() const {
  std::array<HotkeyChoice, 5> choices{};
  for (size_t i = 0; i < 5; ++i) {
    // What the user pressed in the editor, else the stored text's reading.
    const std::string& text = settings_.UserHotKeys[i];
    const ShortCut shortcut = pages_.Model().TypedShortcut(static_cast<int>(i) + 1, text)
                                  .value_or(ParseShortcutText(text, keyNames_));
    choices[i] = {settings_.HotKeyModes[i], shortcut, text};
  }
  return choices;
}

void Program::ReportHotkeyNotRegistered(const std::string& name) {
  if (!ReportHotkeyFailure(flags_.oneShot, WorkModeOf(settings_))) return;
  ShowMessage(HotkeyFailureMessage(strings_, name), MB_ICONERROR | MB_OK);
  SelectMainPage(MainPage::kSettings);
  pages_.ShowTab(kHotkeysTab);
  ShowMainWindow();
}

void Program::CheckPrintScreenTakeover() {
  if (!WarnOfPrintScreenTakeover(settings_, PlanHotkeys(HotkeyChoices()), SystemTakesPrintScreen(), flags_.oneShot)) {
    return;
  }
  // Owned by what the start-up requests showed (the preview, the settings, the area overlay), so
  // that it stays above the window it blocks; by the hidden main window otherwise.
  HWND owner = GetActiveWindow();
  if (!owner || !IsWindowVisible(owner)) owner = Handle();
  if (ShowMessage(strings_.Lookup(kTextPrintScreenTakeover), MB_ICONQUESTION | MB_YESNO, owner) == IDYES) {
    OpenPrintScreenSetting(Handle());
  }
}

void Program::OnHotkey(WPARAM identifier, LPARAM combination) {
  const int pressed = hotkeys_.HotkeyOf(identifier);
  if (pressed == 0) return;
  // One press, one action. Windows sends no repeats of a held key (MOD_NOREPEAT); Wine ignores the
  // flag, so there each message is matched to the key-down it came from.
  if (ui::RunningUnderWine() && !keyboardWatch_.Press(combination, static_cast<DWORD>(GetMessageTime()))) return;
  // A combination typed into a hotkey editor is being chosen, not used.
  if (IsWindowVisible(Handle()) && pages_.HotkeyEditorHasFocus()) return;
  if (overlay_.Visible()) return;
  if (viewer_.Visible()) return;
  if (ModalWindowOpen()) {
    // The dialog keeps the keyboard and the shot it shows; a running series still stops.
    ActionWhileModal(pressed, WorkModeOf(settings_), flags_.oneShot, *this);
  } else {
    MainActions(pressed, settings_.WorkMode, flags_.oneShot, *this);
  }
}

}  // namespace tessellum
