/*
 * Turns a delay in seconds into a due time and the remaining time into the tray tip's text.
 */
#include "app/shot_delay.h"

#include "lang/text_ids.h"

namespace tessellum {

void ShotDelay::Start(std::uint64_t nowMs, int seconds) {
  waiting_ = true;
  dueMs_ = nowMs + static_cast<std::uint64_t>(seconds > 0 ? seconds : 0) * 1000;
}

int ShotDelay::SecondsLeft(std::uint64_t nowMs) const {
  if (!waiting_ || nowMs >= dueMs_) return 0;
  // Rounds up: 1001 ms left give 2000 / 1000 = 2, 1000 ms give 1999 / 1000 = 1.
  return static_cast<int>((dueMs_ - nowMs + 999) / 1000);
}

std::string DelayTip(const Strings& strings, int secondsLeft) {
  return strings.Lookup(kTextShotIn) + std::to_string(secondsLeft) + strings.Lookup(kTextSeconds);
}

}  // namespace tessellum
