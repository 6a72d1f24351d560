/*
 * Replays scripted key events and hotkey messages against HeldHotkeys and checks which messages
 * count as new presses and which are repeats of a key held down. Key events go in through KeyEvent
 * as they happen, while Press is asked about a message that may be read long after the key was let
 * go. Key, modifiers and time are therefore what tie a message to its key-down. Watch comes first,
 * since a message whose key-down was not kept counts as a press.
 */
#include "hotkeys/held_hotkeys.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace tessellum {
namespace {

// Windows virtual-key codes; a letter's code is its capital in ASCII, so 'K' can be used directly.
constexpr unsigned kPrintScreen = 0x2C;
constexpr unsigned kLetterK = 'K';
constexpr unsigned kControl = 0x11;
// Ctrl arrives under the plain code in one story and under the sided codes in another. With the
// sided ones, Ctrl counts as held until both keys are up.
constexpr unsigned kLeftControl = 0xA2;
constexpr unsigned kRightControl = 0xA3;
constexpr unsigned kShift = 0x10;

// What the program sees, in order: key events from the keyboard, and hotkey messages read later.
struct Step {
  enum Kind { Down, Up, Message } kind;
  unsigned key;
  // Milliseconds in 32 bits, which wrap: from 0xFFFFFFF0 to 20 is 36 ms forward, though the number
  // gets smaller. A message carries the time of the key-down that caused it.
  std::uint32_t time;
  unsigned modifiers = 0;  // of a message
  bool acts = false;       // whether a message acts
};

Step Down(unsigned key, std::uint32_t time) { return {Step::Down, key, time}; }
Step Up(unsigned key, std::uint32_t time) { return {Step::Up, key, time}; }
// The time comes first so that a plain Print Screen message needs no other argument.
Step Acts(std::uint32_t time, unsigned modifiers = 0, unsigned key = kPrintScreen) {
  return {Step::Message, key, time, modifiers, true};
}
Step Repeat(std::uint32_t time, unsigned modifiers = 0, unsigned key = kPrintScreen) {
  return {Step::Message, key, time, modifiers, false};
}

struct Story {
  const char* what;
  std::vector<Step> steps;
};

TEST(HeldHotkeys, EachPressActsOnceAndNoRepeatActs) {
  constexpr unsigned kCtrlShift = kHotkeyControl | kHotkeyShift;
  // In the story of the slow shot, the key goes down at 100, 600, 633 and 666 with no key-up
  // between, so 100 alone is a press. The key-up at 700 makes the key-down at 720 a press again.
  // The five messages, read after all of this, must still be answered true, false, false, false,
  // true.
  const Story stories[] = {
      {"a tap", {Down(kPrintScreen, 100), Up(kPrintScreen, 180), Acts(100)}},
      {"a message read while its key is still down", {Down(kPrintScreen, 100), Acts(100), Up(kPrintScreen, 180)}},
      {"a quick second press, both read after a slow first action",
       {Down(kPrintScreen, 100), Up(kPrintScreen, 120), Down(kPrintScreen, 150), Up(kPrintScreen, 170), Acts(100),
        Acts(150)}},
      {"two presses within one millisecond",
       {Down(kPrintScreen, 100), Up(kPrintScreen, 100), Down(kPrintScreen, 100), Up(kPrintScreen, 100), Acts(100),
        Acts(100)}},
      {"a key held, its repeats read as they come",
       {Down(kPrintScreen, 100), Acts(100), Down(kPrintScreen, 600), Repeat(600), Down(kPrintScreen, 633),
        Repeat(633), Up(kPrintScreen, 650), Down(kPrintScreen, 900), Acts(900)}},
      {"a key held, its repeats queued behind a slow shot and read after it was let go",
       {Down(kPrintScreen, 100), Down(kPrintScreen, 600), Down(kPrintScreen, 633), Down(kPrintScreen, 666),
        Up(kPrintScreen, 700), Down(kPrintScreen, 720), Up(kPrintScreen, 760), Acts(100), Repeat(600), Repeat(633),
        Repeat(666), Acts(720)}},
      {"four quick mode switches between two shots, one combination on the key of another",
       {Down(kPrintScreen, 100), Up(kPrintScreen, 101), Down(kControl, 102), Down(kShift, 102),
        Down(kPrintScreen, 102), Up(kPrintScreen, 102), Down(kPrintScreen, 103), Up(kPrintScreen, 103),
        Down(kPrintScreen, 104), Up(kPrintScreen, 104), Down(kPrintScreen, 105), Up(kPrintScreen, 105),
        Up(kShift, 105), Up(kControl, 105), Down(kPrintScreen, 106), Up(kPrintScreen, 106), Acts(100),
        Acts(102, kCtrlShift), Acts(103, kCtrlShift), Acts(104, kCtrlShift), Acts(105, kCtrlShift), Acts(106)}},
      {"a press with modifiers no hotkey has, then a held press: its repeat takes nothing's place",
       {Down(kShift, 90), Down(kPrintScreen, 100), Up(kPrintScreen, 110), Up(kShift, 120), Down(kPrintScreen, 200),
        Down(kPrintScreen, 700), Up(kPrintScreen, 720), Acts(200), Repeat(700)}},
      {"a key-down the watch never saw", {Acts(500), Down(kPrintScreen, 600), Up(kPrintScreen, 610), Acts(600)}},
      {"a modifier the watch missed: the key-down kept under the wrong combination is passed over",
       {Down(kPrintScreen, 100), Up(kPrintScreen, 110), Acts(100, kHotkeyControl), Down(kPrintScreen, 300),
        Down(kPrintScreen, 800), Up(kPrintScreen, 820), Acts(300), Repeat(800)}},
      {"Ctrl still held by its right key when the left comes up",
       {Down(kRightControl, 90), Down(kLeftControl, 95), Up(kLeftControl, 98), Down(kLetterK, 100),
        Down(kLetterK, 600), Up(kLetterK, 620), Acts(100, kHotkeyControl, kLetterK),
        Repeat(600, kHotkeyControl, kLetterK)}},
      {"the clock wrapping during a hold",
       {Down(kPrintScreen, 0xFFFFFFF0u), Down(kPrintScreen, 20), Up(kPrintScreen, 40), Down(kPrintScreen, 90),
        Acts(0xFFFFFFF0u), Repeat(20), Acts(90)}},
  };
  for (const Story& story : stories) {
    SCOPED_TRACE(story.what);
    // A new object for each story, so no held key or kept key-down leaks into the next.
    HeldHotkeys keys;
    keys.Watch({kPrintScreen, kLetterK});
    for (size_t at = 0; at < story.steps.size(); ++at) {
      const Step& step = story.steps[at];
      if (step.kind == Step::Message) {
        EXPECT_EQ(keys.Press(step.key, step.modifiers, step.time), step.acts) << "step " << at;
      } else {
        keys.KeyEvent(step.key, step.kind == Step::Down, step.time);
      }
    }
  }
}

// A second Watch forgets the keys that left the set but keeps the key-downs of those that stay.
// Otherwise, registering hotkeys again during a hold would turn the queued repeats of a held key
// into presses.
TEST(HeldHotkeys, OnlyTheWatchedKeysAreKept) {
  HeldHotkeys keys;
  keys.Watch({kPrintScreen, kLetterK});
  keys.KeyEvent(kLetterK, true, 100);
  // No key-up came before it, so this is a repeat; it would not act if K stayed watched.
  keys.KeyEvent(kLetterK, true, 600);
  keys.KeyEvent(kPrintScreen, true, 610);
  keys.KeyEvent(kPrintScreen, true, 900);
  // The K combination is no longer registered: what was kept of it goes.
  keys.Watch({kPrintScreen});
  EXPECT_TRUE(keys.Press(kLetterK, 0, 600)) << "a key-down not kept counts as a press";
  EXPECT_TRUE(keys.Press(kPrintScreen, 0, 610));
  EXPECT_FALSE(keys.Press(kPrintScreen, 0, 900)) << "the watched key keeps its key-downs";
}

}  // namespace
}  // namespace tessellum
