#include "hotkeys/held_hotkeys.h"

#include <cstddef>
#include <iterator>

namespace tessellum {

namespace {

// Whether `a` comes before `b` on a millisecond clock that wraps after 49.7 days.
bool Before(std::uint32_t a, std::uint32_t b) { return static_cast<std::int32_t>(a - b) < 0; }

// Each modifier by its generic and its left and right virtual keys, and its hotkey bit.
struct ModifierKeys {
  unsigned generic, left, right, bit;
};
constexpr ModifierKeys kModifierKeys[] = {
    {0x12, 0xA4, 0xA5, kHotkeyAlt},      // VK_MENU, VK_LMENU, VK_RMENU
    {0x11, 0xA2, 0xA3, kHotkeyControl},  // VK_CONTROL, VK_LCONTROL, VK_RCONTROL
    {0x10, 0xA0, 0xA1, kHotkeyShift},    // VK_SHIFT, VK_LSHIFT, VK_RSHIFT
    {0x5B, 0x5B, 0x5C, kHotkeyWin},      // VK_LWIN, VK_LWIN, VK_RWIN
};

// More key-downs than a key held through ten seconds of a busy program repeats.
constexpr std::size_t kMostWaiting = 512;

}  // namespace

void HeldHotkeys::Watch(const std::vector<unsigned>& keys) {
  watched_.clear();
  for (unsigned key : keys) watched_.insert(key & 0xFF);
  for (auto it = waiting_.begin(); it != waiting_.end();) {
    it = watched_.count(it->first.first) ? std::next(it) : waiting_.erase(it);
  }
}

unsigned HeldHotkeys::Modifiers() const {
  unsigned modifiers = 0;
  for (const ModifierKeys& keys : kModifierKeys) {
    if (down_[keys.generic] || down_[keys.left] || down_[keys.right]) modifiers |= keys.bit;
  }
  return modifiers;
}

void HeldHotkeys::KeyEvent(unsigned key, bool down, std::uint32_t time) {
  key &= 0xFF;
  const bool press = down && !down_[key];
  down_[key] = down;
  if (!down || !watched_.count(key)) return;
  std::deque<KeyDown>& downs = waiting_[{key, Modifiers()}];
  downs.push_back({time, press});
  if (downs.size() > kMostWaiting) downs.pop_front();
}

bool HeldHotkeys::Press(unsigned key, unsigned modifiers, std::uint32_t time) {
  const auto found = waiting_.find({key & 0xFF, modifiers & 0xF});
  if (found == waiting_.end()) return true;
  std::deque<KeyDown>& downs = found->second;
  // Key-downs before this one never became a message (the modifiers were seen wrong, say).
  while (!downs.empty() && Before(downs.front().time, time)) downs.pop_front();
  if (downs.empty() || downs.front().time != time) return true;
  const bool press = downs.front().press;
  downs.pop_front();
  return press;
}

}  // namespace tessellum
