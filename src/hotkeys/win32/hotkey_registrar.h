// The six global hotkeys, registered for the main window under their global atoms. A registration
// the system refuses (another program holds the combination) is remembered, to be tried again.
#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <vector>

#include "hotkeys/hotkey_plan.h"
#include "settings/settings.h"

namespace tessellum {

class HotkeyRegistrar {
 public:
  // Unregisters all six hotkeys of `window`; identifiers never registered fail silently.
  void UnregisterAll(HWND window);

  // Registers the plan; `failed` is called for each registration the system refuses.
  void Register(HWND window, const std::vector<HotkeyRegistration>& plan,
                const std::function<void(const HotkeyRegistration&)>& failed);

  // Tries the refused registrations of the last plan again, without a word: a program that held a
  // combination may have let it go. True when one of them is registered now.
  bool RetryRefused(HWND window);

  // The last plan registered, and its hotkeys (1 to 6) that the system refused.
  const std::vector<HotkeyRegistration>& Plan() const { return plan_; }
  std::vector<int> Refused() const;
  bool AnyRefused() const { return !refused_.empty(); }

  // The hotkey (1 to 6) a WM_HOTKEY identifier belongs to, or 0.
  int HotkeyOf(WPARAM identifier) const;

 private:
  bool RegisterOne(HWND window, const HotkeyRegistration& hotkey) const;

  std::array<ATOM, kHotkeyCount> atoms_{};
  std::vector<HotkeyRegistration> plan_;
  std::vector<HotkeyRegistration> refused_;
};

}  // namespace tessellum
