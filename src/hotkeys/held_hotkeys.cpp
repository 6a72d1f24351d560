#include "hotkeys/held_hotkeys.h"

#include <algorithm>

namespace tessellum {

namespace {

bool Valid(int hotkey) { return hotkey >= 1 && hotkey <= 5; }

}  // namespace

bool HeldHotkeys::Press(int hotkey) {
  if (!Valid(hotkey)) return false;
  bool& held = held_[static_cast<size_t>(hotkey - 1)];
  if (held) return false;
  held = true;
  return true;
}

void HeldHotkeys::Released(int hotkey) {
  if (Valid(hotkey)) held_[static_cast<size_t>(hotkey - 1)] = false;
}

bool HeldHotkeys::Held(int hotkey) const { return Valid(hotkey) && held_[static_cast<size_t>(hotkey - 1)]; }

bool HeldHotkeys::AnyHeld() const { return std::any_of(held_.begin(), held_.end(), [](bool held) { return held; }); }

}  // namespace tessellum
