// The five global hotkeys, registered for the main window under their global atoms.
#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <vector>

#include "hotkeys/hotkey_plan.h"

namespace tessellum {

class HotkeyRegistrar {
 public:
  // Unregisters all five hotkeys of `window`; identifiers never registered fail silently.
  void UnregisterAll(HWND window);

  // Registers the plan; `failed` is called for each registration the system refuses.
  void Register(HWND window, const std::vector<HotkeyRegistration>& plan,
                const std::function<void(const HotkeyRegistration&)>& failed);

  // The hotkey (1 to 5) a WM_HOTKEY identifier belongs to, or 0.
  int HotkeyOf(WPARAM identifier) const;

 private:
  std::array<ATOM, 5> atoms_{};
};

}  // namespace tessellum
