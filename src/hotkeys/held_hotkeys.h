// A hotkey acts once for each press: while its key is held down, the keyboard's repeats do nothing.
// Windows does this itself for hotkeys registered with MOD_NOREPEAT; Wine ignores that flag, so
// under Wine the program keeps the rule itself.
#pragma once

#include <array>
#include <functional>

namespace tessellum {

class HeldHotkeys {
 public:
  // A press of hotkey 1 to 5 on `key`: true when it acts, after which it counts as held until its
  // key is seen up.
  bool Press(int hotkey, unsigned key);
  // Lets go of each held hotkey whose key `isDown` says is up.
  void ReleaseKeysUp(const std::function<bool(unsigned key)>& isDown);
  bool AnyHeld() const;

 private:
  std::array<bool, 5> held_{};
  std::array<unsigned, 5> keys_{};
};

}  // namespace tessellum
