#include "hotkeys/win32/hotkey_registrar.h"

#include "ui/text.h"

namespace tessellum {

void HotkeyRegistrar::UnregisterAll(HWND window) {
  for (ATOM atom : atoms_) UnregisterHotKey(window, atom);
  plan_.clear();
  refused_.clear();
}

void HotkeyRegistrar::Register(HWND window, const std::vector<HotkeyRegistration>& plan,
                               const std::function<void(const HotkeyRegistration&)>& failed) {
  // The same name gives the same atom while it exists, so identifiers stay put between calls.
  for (int n = 1; n <= static_cast<int>(kHotkeyCount); ++n) {
    atoms_[static_cast<size_t>(n - 1)] = GlobalAddAtomW(ui::Widen(HotkeyAtomName(n)).c_str());
  }
  plan_ = plan;
  refused_.clear();
  for (const HotkeyRegistration& hotkey : plan) {
    if (RegisterOne(window, hotkey)) continue;
    refused_.push_back(hotkey);
    if (failed) failed(hotkey);
  }
}

bool HotkeyRegistrar::RetryRefused(HWND window) {
  const auto before = refused_.size();
  std::erase_if(refused_, [&](const HotkeyRegistration& hotkey) { return RegisterOne(window, hotkey); });
  return refused_.size() != before;
}

std::vector<int> HotkeyRegistrar::Refused() const {
  std::vector<int> hotkeys;
  for (const HotkeyRegistration& hotkey : refused_) hotkeys.push_back(hotkey.hotkey);
  return hotkeys;
}

bool HotkeyRegistrar::RegisterOne(HWND window, const HotkeyRegistration& hotkey) const {
  const ATOM id = atoms_[static_cast<size_t>(hotkey.hotkey - 1)];
  // Windows sends no repeats of a held combination; Wine ignores the flag (see HeldHotkeys).
  return RegisterHotKey(window, id, hotkey.modifiers | MOD_NOREPEAT, hotkey.virtualKey) != FALSE;
}

int HotkeyRegistrar::HotkeyOf(WPARAM identifier) const {
  for (int n = 1; n <= static_cast<int>(kHotkeyCount); ++n) {
    if (atoms_[static_cast<size_t>(n - 1)] != 0 && atoms_[static_cast<size_t>(n - 1)] == identifier) return n;
  }
  return 0;
}

}  // namespace tessellum
