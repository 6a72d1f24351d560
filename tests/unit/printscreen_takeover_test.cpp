// When the start tells the user that the system takes PrintScreen first.
#include <gtest/gtest.h>

#include "hotkeys/printscreen_takeover.h"

namespace tessellum {
namespace {

constexpr ShortCut kBarePrintScreen = kVkSnapshot;
constexpr ShortCut kCtrlF2 = kShortCutCtrl | 0x71;

struct TakeoverCase {
  const char* what;
  std::array<HotkeyChoice, kHotkeyCount> choices;
  bool warnSetting;
  bool systemTakesKey;
  bool oneShot;
  int workMode;
  bool warns;
};

void PrintTo(const TakeoverCase& c, std::ostream* os) { *os << c.what; }

class PrintScreenTakeoverTest : public ::testing::TestWithParam<TakeoverCase> {};

TEST_P(PrintScreenTakeoverTest, WarnsOnlyWhenTheBareKeyWouldBeTaken) {
  const TakeoverCase& c = GetParam();
  Settings settings;
  settings.WarnPrintScreenTakeover = c.warnSetting;
  settings.WorkMode = c.workMode;
  EXPECT_EQ(WarnOfPrintScreenTakeover(settings, PlanHotkeys(c.choices), c.systemTakesKey, c.oneShot), c.warns);
}

constexpr HotkeyChoice kDisabled{kHotkeyDisabled, 0, ""};
const std::array<HotkeyChoice, kHotkeyCount> kDefaults{};
// Hotkey 1 off: the others' defaults all carry a modifier.
const std::array<HotkeyChoice, kHotkeyCount> kFirstDisabled{kDisabled, {}, {}, {}, {}};
// Hotkey 1 off, and the bare key chosen by the user for another hotkey.
const std::array<HotkeyChoice, kHotkeyCount> kUserBareKey{kDisabled, {}, {}, {kHotkeyUserDefined, kBarePrintScreen, "PrintScreen"}, {}};
const std::array<HotkeyChoice, kHotkeyCount> kUserOtherKey{{{kHotkeyUserDefined, kCtrlF2, "Ctrl+F2"}, {}, {}, {}, {}}};
// Disabled hotkeys keep the combination last typed; it is not registered.
const std::array<HotkeyChoice, kHotkeyCount> kDisabledBareKey{{{kHotkeyDisabled, kBarePrintScreen, "PrintScreen"}, {}, {}, {}, {}}};

INSTANTIATE_TEST_SUITE_P(
    Start, PrintScreenTakeoverTest,
    ::testing::Values(TakeoverCase{"DefaultHotkeyAndTheSystemTakesTheKey", kDefaults, true, true, false, 0, true},
                      TakeoverCase{"TheSystemLeavesTheKey", kDefaults, true, false, false, 0, false},
                      TakeoverCase{"TheUserTurnedTheWarningOff", kDefaults, false, true, false, 0, false},
                      TakeoverCase{"OnlyCombinationsWithModifiers", kFirstDisabled, true, true, false, 0, false},
                      TakeoverCase{"UserDefinedBareKey", kUserBareKey, true, true, false, 0, true},
                      TakeoverCase{"UserDefinedOtherKey", kUserOtherKey, true, true, false, 0, false},
                      TakeoverCase{"DisabledHotkeyKeepsItsText", kDisabledBareKey, true, true, false, 0, false},
                      TakeoverCase{"OneShotRunThatEnds", kDefaults, true, true, true, 1, false},
                      TakeoverCase{"OneShotRunToThePreview", kDefaults, true, true, true, 0, true}),
    [](const ::testing::TestParamInfo<TakeoverCase>& info) { return std::string(info.param.what); });

TEST(SystemTakesPrintScreen, TheStoredValueElseTheDefaultOfTheBuild) {
  const struct {
    std::optional<std::uint32_t> stored;
    std::uint32_t build;
    bool takes;
  } cases[] = {
      {1, 19045, true},              // Windows 10, turned on
      {0, 22621, false},             // Windows 11, turned off
      {std::nullopt, 19045, false},  // Windows 10 before anyone touched it
      {std::nullopt, 22000, false},  // Windows 11 21H2: off by default
      {std::nullopt, 22621, true},   // Windows 11 22H2: on by default
      {std::nullopt, 26100, true},
      {std::nullopt, 0, false},      // the build could not be read
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SystemTakesPrintScreen(c.stored, c.build), c.takes)
        << (c.stored ? std::to_string(*c.stored) : "absent") << " on " << c.build;
  }
}

}  // namespace
}  // namespace tessellum
