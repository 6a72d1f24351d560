#include "hotkeys/held_hotkeys.h"

#include <algorithm>

namespace tessellum {

namespace {

// Whether `a` comes before `b` on a millisecond clock that wraps after 49.7 days.
bool Before(std::uint32_t a, std::uint32_t b) { return static_cast<std::int32_t>(a - b) < 0; }

}  // namespace

bool HeldHotkeys::Press(int hotkey, unsigned key, std::uint32_t time, bool keyDown, std::uint32_t now) {
  if (hotkey < 1 || hotkey > 5) return false;
  Hold& hold = holds_[static_cast<size_t>(hotkey - 1)];
  const bool lateRepeat = hold.seenUp && hold.key == key && Before(time, hold.upSeenAt) &&
                          time - hold.lastDown <= repeatWindowMs_;
  const bool acts = !hold.held && !lateRepeat;
  hold.lastDown = time;
  if (!acts) return false;
  // A tap is over by the time it is read: nothing is held.
  hold = keyDown ? Hold{true, key, false, time, 0} : Hold{false, key, false, time, now};
  return true;
}

void HeldHotkeys::ReleaseKeysUp(const std::function<bool(unsigned key)>& isDown, std::uint32_t now) {
  for (Hold& hold : holds_) {
    if (!hold.held || isDown(hold.key)) continue;
    hold.held = false;
    hold.seenUp = true;
    hold.upSeenAt = now;
  }
}

bool HeldHotkeys::AnyHeld() const {
  return std::any_of(holds_.begin(), holds_.end(), [](const Hold& hold) { return hold.held; });
}

}  // namespace tessellum
