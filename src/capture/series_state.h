// Port: the continuous series as a save sees it, which the series' owner implements.
#pragma once

namespace tessellum {

// The continuous series, as far as a save touches it.
class SeriesState {
 public:
  virtual ~SeriesState() = default;
  // The series runs exactly while its timer is enabled.
  virtual bool TimerEnabled() = 0;
  // Ends the series silently: no beep, no priority change.
  virtual void DisableTimer() = 0;
  // Whether a save now is followed by the after-save action: in a series only the last shot of
  // one that stops by its count hands its file on.
  virtual bool AfterSaveActionDue() = 0;
};

}  // namespace tessellum
