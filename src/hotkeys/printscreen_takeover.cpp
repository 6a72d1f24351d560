#include "hotkeys/printscreen_takeover.h"

#include <algorithm>

namespace tessellum {

bool SystemTakesPrintScreen(std::optional<std::uint32_t> storedValue, std::uint32_t windowsBuild) {
  if (storedValue) return *storedValue == 1;
  return windowsBuild >= kFirstBuildTakingPrintScreen;
}

bool PlanHasBarePrintScreen(std::span<const HotkeyRegistration> plan) {
  return std::any_of(plan.begin(), plan.end(), [](const HotkeyRegistration& registration) {
    return registration.virtualKey == kVkSnapshot && registration.modifiers == 0;
  });
}

bool WarnOfPrintScreenTakeover(const Settings& settings, std::span<const HotkeyRegistration> plan,
                               bool systemTakesKey, bool oneShot) {
  // A run that ends after its shot keeps quiet about hotkeys, as it does about failed ones.
  return settings.WarnPrintScreenTakeover && systemTakesKey && PlanHasBarePrintScreen(plan) &&
         ReportHotkeyFailure(oneShot, WorkModeOf(settings));
}

}  // namespace tessellum
