// Which combination each of the six hotkeys is registered with, and how a failure is told.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "settings/settings.h"
#include "settings/shortcut_text.h"
#include "lang/strings.h"
#include "settings/work_mode.h"

namespace tessellum {

inline constexpr unsigned kModAlt = 1;
inline constexpr unsigned kModControl = 2;
inline constexpr unsigned kModShift = 4;
inline constexpr unsigned kVkSnapshot = 0x2C;  // PrintScreen


// The sixth hotkey opens the overlay and pins the area confirmed on it.
inline constexpr int kPinAreaHotkey = 6;

enum HotkeyMode { kHotkeyDefault = 0, kHotkeyUserDefined = 1, kHotkeyDisabled = 2 };

struct HotkeyChoice {
  int mode = kHotkeyDefault;
  ShortCut userShortcut = 0;  // the editor's value
  std::string userText;            // the editor's combination text, as stored
};

struct HotkeyRegistration {
  int hotkey;  // 1 to 6: the action it starts
  unsigned modifiers;
  unsigned virtualKey;
  std::string name;  // what a failure report calls the combination
};

// The registrations for the six choices, in hotkey order; a disabled hotkey has none.
std::vector<HotkeyRegistration> PlanHotkeys(const std::array<HotkeyChoice, kHotkeyCount>& choices);

// Why a hotkey of the plan is not registered, as its editor's page says.
enum class HotkeyMark {
  kRegistered,          // or not planned at all: nothing to say
  kTakenByAnotherProgram,
  kTakenByHotkeyAbove,  // an earlier hotkey of the plan holds the same combination
};

// The mark of each hotkey (1 to 6, by index) whose registration in `plan` the system refused.
std::array<HotkeyMark, kHotkeyCount> MarkUnregistered(const std::vector<HotkeyRegistration>& plan,
                                           const std::vector<int>& unregisteredHotkeys);

// The global atom name that identifies hotkey n (1 to 6). Spelled as stored by earlier versions.
std::string HotkeyAtomName(int hotkey);

// A failed registration is told unless the run ends after its shot anyway.
bool ReportHotkeyFailure(bool oneShot, WorkMode workMode);

// "Can't register hotkey "<name>", correct work of program is impossible..."
std::string HotkeyFailureMessage(const Strings& strings, const std::string& name);

}  // namespace tessellum
