#include "capture/win32/series_timer.h"

#include <chrono>
#include <utility>

namespace tessellum {

void SeriesTimer::ArmSeriesTimer(int milliseconds) {
  SetTimer(window_, timerId_, static_cast<UINT>(milliseconds), nullptr);
}

void SeriesTimer::DisarmSeriesTimer() {
  KillTimer(window_, timerId_);
  if (ticking_) {
    stoppedInTick_ = true;
  } else {
    seriesEnded_();
  }
}

void SeriesTimer::Tick(Settings& settings, bool oneShot) {
  ticking_ = true;
  series_.Tick(settings, oneShot, *this, priority_);
  ticking_ = false;
  if (std::exchange(stoppedInTick_, false)) seriesEnded_();
}

std::int64_t SeriesTimer::NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace tessellum
