#include "hotkeys/held_hotkeys.h"

#include <algorithm>

namespace tessellum {

bool HeldHotkeys::Press(int hotkey, unsigned key) {
  if (hotkey < 1 || hotkey > 5) return false;
  const auto at = static_cast<size_t>(hotkey - 1);
  if (held_[at]) return false;
  held_[at] = true;
  keys_[at] = key;
  return true;
}

void HeldHotkeys::ReleaseKeysUp(const std::function<bool(unsigned key)>& isDown) {
  for (size_t at = 0; at < held_.size(); ++at) {
    if (held_[at] && !isDown(keys_[at])) held_[at] = false;
  }
}

bool HeldHotkeys::AnyHeld() const { return std::any_of(held_.begin(), held_.end(), [](bool held) { return held; }); }

}  // namespace tessellum
