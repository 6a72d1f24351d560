/*
 * Checks what a change of a hotkey's choice leads to: whether the hotkeys are registered again and
 * whether the tray option is locked. The same rules are checked for the stored settings at
 * start-up, along with the clean-up of user-defined choices that hold no combination. Hotkeys are
 * numbered from 1, but the settings arrays are indexed from 0, so HotKeyModes[3] belongs to hotkey
 * 4.
 */
#include <gtest/gtest.h>

#include "hotkeys/hotkey_choices.h"
#include "hotkeys/hotkey_plan.h"

namespace tessellum {
namespace {

TEST(HotkeyChoices, ReactionToEachChoice) {
  using L = TrayOptionLock;
  struct Case {
    int hotkey, mode;
    bool editorEmpty;
    bool reregister;
    L tray;
  };
  // Of the hotkeys tried, 4 alone moves the tray lock: disabling it forces the option on, and a
  // usable combination frees it.
  const Case cases[] = {
      {1, kHotkeyDefault, true, true, L::Unchanged},
      {1, kHotkeyUserDefined, false, true, L::Unchanged},
      // Until a combination is typed the previous registrations stay.
      {1, kHotkeyUserDefined, true, false, L::Unchanged},
      {5, kHotkeyDisabled, false, true, L::Unchanged},
      {4, kHotkeyDefault, true, true, L::Unlock},
      {4, kHotkeyUserDefined, false, true, L::Unlock},
      {4, kHotkeyUserDefined, true, false, L::Unchanged},
      {4, kHotkeyDisabled, false, true, L::ForceOn},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "hotkey " << c.hotkey << " mode " << c.mode << " empty " << c.editorEmpty);
    ChoiceReaction reaction = ReactToHotkeyChoice(c.hotkey, c.mode, c.editorEmpty);
    EXPECT_EQ(reaction.reregister, c.reregister);
    EXPECT_EQ(reaction.tray, c.tray);
  }
}

TEST(HotkeyChoices, StartUpStateFollowsTheStoredChoices) {
  Settings settings;
  EXPECT_EQ(TrayLockAtStartUp(settings), TrayOptionLock::Unchanged);
  settings.HotKeyModes[3] = kHotkeyDisabled;
  EXPECT_EQ(TrayLockAtStartUp(settings), TrayOptionLock::ForceOn);
  EXPECT_TRUE(HotkeyEditorEnabled(kHotkeyUserDefined));
  EXPECT_FALSE(HotkeyEditorEnabled(kHotkeyDefault));
  EXPECT_FALSE(HotkeyEditorEnabled(kHotkeyDisabled));
  // Agrees with the table above, where an empty user-defined choice does not register again
  // either.
  EXPECT_FALSE(CombinationChangeReregisters(""));
  EXPECT_TRUE(CombinationChangeReregisters("Ctrl+F9"));
}

TEST(HotkeyChoices, EmptyUserDefinedChoicesBecomeDisabled) {
  Settings settings;
  settings.HotKeyModes[0] = kHotkeyUserDefined;  // empty: turned off
  settings.HotKeyModes[1] = kHotkeyUserDefined;
  settings.UserHotKeys[1] = "Ctrl+F9";           // holds a combination: kept
  settings.HotKeyModes[2] = kHotkeyDefault;      // empty text, but not user-defined: kept
  settings.HotKeyModes[3] = kHotkeyUserDefined;  // empty: turned off
  // Returns the numbers of the hotkeys it turned off, so indexes 0 and 3 come back as 1 and 4.
  EXPECT_EQ(DisableEmptyUserHotkeys(settings), (std::vector<int>{1, 4}));
  // The sixth is off from the start.
  EXPECT_EQ(settings.HotKeyModes, (std::array<int, kHotkeyCount>{kHotkeyDisabled, kHotkeyUserDefined, kHotkeyDefault,
                                                                kHotkeyDisabled, kHotkeyDefault, kHotkeyDisabled}));
  // The modes were changed in place, so a second call finds nothing left to turn off.
  EXPECT_TRUE(DisableEmptyUserHotkeys(settings).empty());
}

}  // namespace
}  // namespace tessellum
