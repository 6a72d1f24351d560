// A hotkey acts once for each press: while its key is held down, the keyboard's repeats do nothing.
// Windows does this itself for hotkeys registered with MOD_NOREPEAT; Wine ignores that flag, so the
// program keeps the rule too, and it holds on both.
#pragma once

#include <array>

namespace tessellum {

class HeldHotkeys {
 public:
  // A press of hotkey 1 to 5: true when it acts, after which it counts as held until released.
  bool Press(int hotkey);
  // Its key has been seen up.
  void Released(int hotkey);
  bool Held(int hotkey) const;
  bool AnyHeld() const;

 private:
  std::array<bool, 5> held_{};
};

}  // namespace tessellum
