#include "hotkeys/hotkey_plan.h"

#include <algorithm>

#include "lang/text_ids.h"
#include "settings/work_mode.h"

namespace tessellum {

namespace {

struct DefaultCombination {
  unsigned modifiers;
  const char* name;
};

constexpr DefaultCombination kDefaults[kHotkeyCount] = {
    {0, "PrintScreen"},
    {kModAlt, "Alt + PrintScreen"},
    {kModControl, "Ctrl + PrintScreen"},
    {kModShift, "Shift + PrintScreen"},
    {kModShift | kModControl, "Ctrl + Shift + PrintScreen"},
    {kModControl | kModAlt, "Ctrl + Alt + PrintScreen"},
};

unsigned ModifiersOf(ShortCut shortcut) {
  unsigned modifiers = 0;
  if (shortcut & kShortCutShift) modifiers |= kModShift;
  if (shortcut & kShortCutAlt) modifiers |= kModAlt;
  if (shortcut & kShortCutCtrl) modifiers |= kModControl;
  return modifiers;
}

}  // namespace

std::vector<HotkeyRegistration> PlanHotkeys(const std::array<HotkeyChoice, kHotkeyCount>& choices) {
  std::vector<HotkeyRegistration> plan;
  for (int n = 1; n <= static_cast<int>(kHotkeyCount); ++n) {
    const HotkeyChoice& choice = choices[static_cast<size_t>(n - 1)];
    if (choice.mode == kHotkeyUserDefined) {
      // A user-defined choice without a key (nothing stored) has nothing to register or report.
      if ((choice.userShortcut & kShortCutKeyMask) == 0) continue;
      plan.push_back({n, ModifiersOf(choice.userShortcut),
                      static_cast<unsigned>(choice.userShortcut & kShortCutKeyMask), choice.userText});
    } else if (choice.mode == kHotkeyDefault) {
      const DefaultCombination& combination = kDefaults[n - 1];
      plan.push_back({n, combination.modifiers, kVkSnapshot, combination.name});
    }
  }
  return plan;
}

std::array<HotkeyMark, kHotkeyCount> MarkUnregistered(const std::vector<HotkeyRegistration>& plan,
                                           const std::vector<int>& unregisteredHotkeys) {
  auto unregistered = [&](int hotkey) {
    return std::find(unregisteredHotkeys.begin(), unregisteredHotkeys.end(), hotkey) != unregisteredHotkeys.end();
  };
  std::array<HotkeyMark, kHotkeyCount> marks{};
  for (auto refused = plan.begin(); refused != plan.end(); ++refused) {
    if (refused->hotkey < 1 || refused->hotkey > static_cast<int>(kHotkeyCount) || !unregistered(refused->hotkey)) continue;
    // The plan is registered in its order: a registered one before it with the same keys holds them.
    const bool heldAbove = std::any_of(plan.begin(), refused, [&](const HotkeyRegistration& earlier) {
      return earlier.modifiers == refused->modifiers && earlier.virtualKey == refused->virtualKey &&
             !unregistered(earlier.hotkey);
    });
    marks[static_cast<size_t>(refused->hotkey - 1)] =
        heldAbove ? HotkeyMark::kTakenByHotkeyAbove : HotkeyMark::kTakenByAnotherProgram;
  }
  return marks;
}

std::string HotkeyAtomName(int hotkey) { return "TesselumHotkey" + std::to_string(hotkey); }

bool ReportHotkeyFailure(bool oneShot, WorkMode workMode) {
  return !(oneShot && workMode != WorkMode::kManual);
}

std::string HotkeyFailureMessage(const Strings& strings, const std::string& name) {
  return strings.Lookup(kTextHotkeyRefused) + name + strings.Lookup(kTextHotkeyRefusedReasons);
}

}  // namespace tessellum
