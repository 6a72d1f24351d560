// A hotkey acts once for each press: while its key is held down, the keyboard's repeats do nothing.
// Windows does this itself for hotkeys registered with MOD_NOREPEAT; Wine ignores that flag, so
// under Wine the program tells a press from a repeat by the key events themselves, seen as the
// keyboard made them: a key-down is a press when its key was up before it, a repeat when it was
// already down. The system turns each key-down of a registered combination into one hotkey message
// carrying the key-down's time, so each message is matched to its own key-down however late it is
// read: a slow shot can neither turn queued repeats into presses nor a quick second press into a
// repeat.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace tessellum {

// The modifier bits of a hotkey message (MOD_ALT, MOD_CONTROL, MOD_SHIFT, MOD_WIN).
inline constexpr unsigned kHotkeyAlt = 1;
inline constexpr unsigned kHotkeyControl = 2;
inline constexpr unsigned kHotkeyShift = 4;
inline constexpr unsigned kHotkeyWin = 8;

class HeldHotkeys {
 public:
  // The keys of the registered combinations: only their key-downs are kept, and those of other
  // keys are forgotten.
  void Watch(const std::vector<unsigned>& keys);
  // A key went down (pressed or repeated) or up at `time` (milliseconds, the clock of the
  // messages), in the order the keyboard made them.
  void KeyEvent(unsigned key, bool down, std::uint32_t time);
  // The hotkey message of `key` held with `modifiers`, made at `time`: true when it comes from a
  // press, false from a repeat. One whose key-down was not seen counts as a press: a press is never
  // lost.
  bool Press(unsigned key, unsigned modifiers, std::uint32_t time);

 private:
  struct KeyDown {
    std::uint32_t time;
    bool press;  // the key was up before it
  };
  unsigned Modifiers() const;

  std::array<bool, 256> down_{};
  std::set<unsigned> watched_;
  // The key-downs of each combination (key, modifiers) that no hotkey message has taken yet.
  std::map<std::pair<unsigned, unsigned>, std::deque<KeyDown>> waiting_;
};

}  // namespace tessellum
