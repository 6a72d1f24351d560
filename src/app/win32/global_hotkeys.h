// The program's five global hotkeys: their registration by the choices, the reactions to a changed
// choice, one action per press, the tray option held on while the settings hotkey is disabled, the
// retry of combinations another program held, and the notices of a hotkey that cannot be had.
#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <string>

#include "app/lifecycle.h"
#include "app/win32/settings_pages.h"
#include "app/win32/tray_presence.h"
#include "hotkeys/hotkey_choices.h"
#include "hotkeys/hotkey_plan.h"
#include "hotkeys/win32/hotkey_registrar.h"
#include "hotkeys/win32/keyboard_watch.h"
#include "hotkeys/win32/layout_key_names.h"
#include "lang/strings.h"
#include "settings/settings.h"
#include "ui/window.h"

namespace tessellum {

class GlobalHotkeys : public LifecycleHotkeys {
 public:
  // `showHotkeysPage`: the Hotkeys tab in the main window, shown and in front.
  GlobalHotkeys(const ui::Window& window, Settings& settings, const AppFlags& flags, const Strings& strings,
                SettingsPages& pages, TrayPresence& tray, std::function<void()> showHotkeysPage);

  const KeyNames& Names() const { return keyNames_; }

  // LifecycleHotkeys.
  void SetHotkeysRegistered(bool reg) override;
  void ApplyHotkeyChoices() override { ApplyTrayLock(TrayLockAtStartUp(settings_)); }
  // The focus leaves the editors first when the window is shown.
  void DropEmptyUserHotkeys() override;
  // Hotkey 1..5: its newly ticked choice.
  void OnChoice(int hotkey);
  // Hotkey 1..5: its editor changed.
  void OnCombination(int hotkey);
  // The hotkeys another program held when they were registered, tried again without a word; the
  // Hotkeys page shows which are still missing.
  void RetryRefused();
  // Once per start: the system takes PrintScreen before the hotkey that wants it.
  void CheckPrintScreenTakeover();

  // The action of a WM_HOTKEY, 0 when it is none: a repeat of a held key, or a combination being
  // typed into a hotkey editor.
  int Pressed(WPARAM identifier, LPARAM combination, bool windowVisible);

  bool TrayOptionLocked() const { return trayOptionLocked_; }
  std::array<HotkeyMark, kHotkeyCount> Marks() const { return MarkUnregistered(registrar_.Plan(), registrar_.Refused()); }

 private:
  // The tray option forced on and locked while the settings hotkey is disabled, or unlocked.
  void ApplyTrayLock(TrayOptionLock lock);
  // The five choices as the hotkeys page holds them, the editors' typed combinations included.
  std::array<HotkeyChoice, kHotkeyCount> Choices() const;
  void ReportNotRegistered(const std::string& name);
  void Reregister() {
    SetHotkeysRegistered(false);
    SetHotkeysRegistered(true);
  }

  const ui::Window& window_;
  Settings& settings_;
  const AppFlags& flags_;
  const Strings& strings_;
  SettingsPages& pages_;
  TrayPresence& tray_;
  std::function<void()> showHotkeysPage_;
  HotkeyRegistrar registrar_;
  KeyboardWatch keyboardWatch_;  // under Wine only
  LayoutKeyNames keyNames_;
  // Held while the settings hotkey is disabled: see RuntimeFacts.
  bool trayOptionLocked_ = false;
};

}  // namespace tessellum
