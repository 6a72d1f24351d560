/*
 * Checks how the six hotkey choices become a plan of what to register, and how refusals are
 * reported afterwards. PlanHotkeys leaves out disabled and empty choices, so an entry's place in
 * the plan can differ from its hotkey number, which each entry carries itself. MarkUnregistered
 * takes that plan with the refused numbers and gives one mark per hotkey, in number order.
 */
#include <gtest/gtest.h>

#include "fakes/program_strings.h"
#include "hotkeys/hotkey_plan.h"

namespace tessellum {
namespace {

TEST(HotkeyPlan, DefaultsArePrintScreenWithTheirModifiers) {
  // Value-initialised choices mean the default for all six, even the sixth, which a new Settings
  // holds as disabled.
  auto plan = PlanHotkeys({});
  ASSERT_EQ(plan.size(), 6u);
  const unsigned modifiers[6] = {0, kModAlt, kModControl, kModShift, kModShift | kModControl, kModControl | kModAlt};
  const char* names[6] = {"PrintScreen", "Alt + PrintScreen", "Ctrl + PrintScreen",
                          "Shift + PrintScreen", "Ctrl + Shift + PrintScreen", "Ctrl + Alt + PrintScreen"};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(plan[i].hotkey, i + 1);
    EXPECT_EQ(plan[i].virtualKey, kVkSnapshot);
    EXPECT_EQ(plan[i].modifiers, modifiers[i]);
    EXPECT_EQ(plan[i].name, names[i]);
  }
}

TEST(HotkeyPlan, UserDefinedAndDisabledChoices) {
  // Index 3 is left untouched below, so hotkey 4 keeps its default and must still appear in the
  // plan.
  std::array<HotkeyChoice, kHotkeyCount> choices{};
  choices[0] = {kHotkeyDisabled, 0x4041, "Ctrl+A"};  // a disabled editor's value is ignored
  // A shortcut packs the virtual key together with modifier flags. The plan splits them: 0x71
  // becomes the key, and the three flags become kModControl, kModAlt and kModShift.
  choices[1] = {kHotkeyUserDefined, static_cast<std::uint16_t>(kShortCutCtrl | kShortCutAlt | kShortCutShift | 0x71), "Shift+Ctrl+Alt+F2"};
  // Stored without a combination: nothing to register, so nothing to report as failed.
  choices[2] = {kHotkeyUserDefined, 0, ""};
  choices[4] = {kHotkeyDisabled, 0, ""};
  // The pin-an-area hotkey with a combination of its own.
  choices[5] = {kHotkeyUserDefined, static_cast<std::uint16_t>(kShortCutCtrl | 0x50), "Ctrl+P"};
  auto plan = PlanHotkeys(choices);
  // Hotkeys 1 and 5 are disabled and 3 is empty, which leaves 2, 4 and 6 at places 0, 1 and 2.
  ASSERT_EQ(plan.size(), 3u);
  EXPECT_EQ(plan[0].hotkey, 2);
  EXPECT_EQ(plan[0].virtualKey, 0x71u);
  EXPECT_EQ(plan[0].modifiers, kModControl | kModAlt | kModShift);
  EXPECT_EQ(plan[0].name, "Shift+Ctrl+Alt+F2");
  EXPECT_EQ(plan[1].hotkey, 4);
  EXPECT_EQ(plan[1].modifiers, kModShift);
  EXPECT_EQ(plan[2].hotkey, kPinAreaHotkey);
  EXPECT_EQ(plan[2].modifiers, kModControl);
  EXPECT_EQ(plan[2].virtualKey, 0x50u);
}

TEST(HotkeyPlan, AtomNamesAndTheFailureReport) {
  EXPECT_EQ(HotkeyAtomName(1), "TesselumHotkey1");
  EXPECT_EQ(HotkeyAtomName(5), "TesselumHotkey5");
  EXPECT_EQ(HotkeyAtomName(6), "TesselumHotkey6");
  EXPECT_TRUE(ReportHotkeyFailure(false, WorkMode::kAutosave));
  EXPECT_TRUE(ReportHotkeyFailure(true, WorkMode::kManual));  // a manual-mode shot keeps the program running
  EXPECT_FALSE(ReportHotkeyFailure(true, WorkMode::kAutosave));
  EXPECT_FALSE(ReportHotkeyFailure(true, WorkMode::kClipboard));

  testing::ProgramStrings table;
  Strings strings(table);
  std::string message = HotkeyFailureMessage(strings, "Ctrl + PrintScreen");
  // Searching backwards from position 0 can match only at the start, so this tests the prefix and
  // leaves the rest of the message open.
  EXPECT_EQ(message.rfind("Can't register hotkey \"Ctrl + PrintScreen\",\ncorrect work", 0), 0u);
}

// A refused hotkey is marked by who holds its combination: one of the hotkeys registered before it
// in the plan, or else another program.
TEST(HotkeyPlan, ARefusedHotkeyIsMarkedByWhoHoldsItsCombination) {
  std::array<HotkeyChoice, kHotkeyCount> choices{};
  // This is also the default combination of hotkey 2, so the plan holds the same combination
  // twice.
  choices[0] = {kHotkeyUserDefined, static_cast<ShortCut>(kShortCutAlt | kVkSnapshot), "Alt+PrintScreen"};
  choices[3] = {kHotkeyDisabled, 0, ""};
  const auto plan = PlanHotkeys(choices);  // 1 Alt+PrintScreen, 2 Alt+PrintScreen, 3, 5, 6
  using M = HotkeyMark;
  struct Case {
    const char* story;
    std::vector<int> refused;
    std::array<HotkeyMark, kHotkeyCount> marks;
  };
  // Marks left out of a row are value-initialised, which the first row expects for registered
  // hotkeys. With 2 refused alone, hotkey 1 has the combination; with both refused, 1 cannot be
  // the holder, so another program is. Hotkey 5 is fourth in the plan, yet its mark sits at index
  // 4, by number.
  const Case cases[] = {
      {"all registered", {}, {}},
      {"the second of a pair: the first holds it", {2}, {M::kRegistered, M::kTakenByHotkeyAbove}},
      {"both of a pair: another program holds it", {1, 2},
       {M::kTakenByAnotherProgram, M::kTakenByAnotherProgram}},
      {"one of its own", {5}, {M::kRegistered, M::kRegistered, M::kRegistered, M::kRegistered,
                               M::kTakenByAnotherProgram}},
      {"the sixth, of its own", {6}, {M::kRegistered, M::kRegistered, M::kRegistered, M::kRegistered,
                                      M::kRegistered, M::kTakenByAnotherProgram}},
      {"a disabled one is never marked", {4}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.story);
    EXPECT_EQ(MarkUnregistered(plan, c.refused), c.marks);
  }
}

}  // namespace
}  // namespace tessellum
