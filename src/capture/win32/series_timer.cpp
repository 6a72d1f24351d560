#include "capture/win32/series_timer.h"

namespace tessellum {

void SeriesTimer::ArmSeriesTimer(int milliseconds) {
  SetTimer(window_, timerId_, static_cast<UINT>(milliseconds), nullptr);
}

void SeriesTimer::DisarmSeriesTimer() { KillTimer(window_, timerId_); }

}  // namespace tessellum
