// A hotkey acts once for each press: while its key is held down, the keyboard's repeats do nothing.
// Windows does this itself for hotkeys registered with MOD_NOREPEAT; Wine ignores that flag, so
// under Wine the program keeps the rule itself.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

namespace tessellum {

class HeldHotkeys {
 public:
  // `repeatWindowMs`: the longest gap between two key-downs of one held key (the keyboard's delay
  // before its first repeat, and some).
  explicit HeldHotkeys(std::uint32_t repeatWindowMs = 750) : repeatWindowMs_(repeatWindowMs) {}

  // A press of hotkey 1 to 5 on `key`, made at `time` (milliseconds, the clock of the messages)
  // and read at `now`, with `keyDown` its key's state then: true when it acts, after which it
  // counts as held until its key is seen up. A key already up when its press is read was tapped:
  // whatever waits behind it is pressed anew. A key seen held, then up only after a slow action,
  // had its repeats wait in the queue: a key-down made before it was seen up, and close behind the
  // one before it, is such a repeat, not a new press.
  bool Press(int hotkey, unsigned key, std::uint32_t time, bool keyDown, std::uint32_t now);
  // Lets go of each held hotkey whose key `isDown` says is up, seen so at `now`.
  void ReleaseKeysUp(const std::function<bool(unsigned key)>& isDown, std::uint32_t now);
  bool AnyHeld() const;

 private:
  struct Hold {
    bool held = false;
    unsigned key = 0;
    bool seenUp = false;  // seen up after it was seen held
    std::uint32_t lastDown = 0;  // the time of the last key-down, acted on or not
    std::uint32_t upSeenAt = 0;
  };
  std::uint32_t repeatWindowMs_;
  std::array<Hold, 5> holds_{};
};

}  // namespace tessellum
