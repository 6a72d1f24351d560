// The keyboard watch on Wine's real input: its hook has seen a key event by the time SendInput
// returns, which is before Wine makes the hotkey message of it, so each message finds its key-down.
#include "hotkeys/win32/keyboard_watch.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <utility>

namespace tessellum {
namespace {

// A key no keyboard of the bench has and no program of it reacts to.
constexpr WORD kKey = VK_F24;

void SendKey(WORD key, bool down, DWORD time, bool control = false) {
  INPUT inputs[2] = {};
  int count = 0;
  if (control) {
    inputs[count].type = INPUT_KEYBOARD;
    inputs[count].ki.wVk = VK_CONTROL;
    inputs[count].ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
    inputs[count].ki.time = time;
    ++count;
  }
  inputs[count].type = INPUT_KEYBOARD;
  inputs[count].ki.wVk = key;
  inputs[count].ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
  inputs[count].ki.time = time;
  ++count;
  // Ctrl goes down before the key and comes up after it.
  if (control && !down) std::swap(inputs[0], inputs[1]);
  ASSERT_EQ(SendInput(static_cast<UINT>(count), inputs, sizeof(INPUT)), static_cast<UINT>(count));
}

LPARAM Combination(UINT modifiers) { return MAKELPARAM(modifiers, kKey); }

TEST(KeyboardWatch, TellsPressesFromRepeatsOfRealKeyEvents) {
  KeyboardWatch watch;
  watch.Watch({kKey});
  // Held: a press and two repeats, then let go; then a quick second press with Ctrl held.
  SendKey(kKey, true, 5000);
  SendKey(kKey, true, 5500);
  SendKey(kKey, true, 5533);
  SendKey(kKey, false, 5540);
  SendKey(kKey, true, 5560, true);
  SendKey(kKey, false, 5570, true);
  // The messages are read only now, as after a slow shot.
  EXPECT_TRUE(watch.Press(Combination(0), 5000));
  EXPECT_FALSE(watch.Press(Combination(0), 5500));
  EXPECT_FALSE(watch.Press(Combination(0), 5533));
  EXPECT_TRUE(watch.Press(Combination(MOD_CONTROL), 5560));
}

}  // namespace
}  // namespace tessellum
