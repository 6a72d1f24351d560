// Windows 10 1809 and later can give PrintScreen to the system's own screen capture before any
// program sees it, even one that registered the key; Windows 11 does so by default. The start
// tells the user once, and offers the system's setting that turns it off.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "hotkeys/hotkey_plan.h"
#include "lang/text_ids.h"
#include "settings/settings.h"

namespace tessellum {

// The page of the system's settings that holds the switch.
inline constexpr char kPrintScreenSettingAddress[] = "ms-settings:easeofaccess-keyboard";

// From this build on (Windows 11 22H2), PrintScreen opens the system's screen capture unless the
// user turned it off; the setting's stored value may be absent while it is on.
inline constexpr std::uint32_t kFirstBuildTakingPrintScreen = 22621;

// Whether the system takes PrintScreen: the stored "PrintScreenKeyForSnippingEnabled" when there
// is one, else the default of the Windows build.
bool SystemTakesPrintScreen(std::optional<std::uint32_t> storedValue, std::uint32_t windowsBuild);

// Whether a registration of the plan is PrintScreen alone, the combination the system takes.
bool PlanHasBarePrintScreen(std::span<const HotkeyRegistration> plan);

// Whether the start asks: the user wants to be told, the system takes the key, a hotkey would be
// registered on it, and the run is not one that ends after its shot without a word.
bool WarnOfPrintScreenTakeover(const Settings& settings, std::span<const HotkeyRegistration> plan,
                               bool systemTakesKey, bool oneShot);

}  // namespace tessellum
