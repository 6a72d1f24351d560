// The wait a "/delay:" asks for before its shot: when the shot is due, and what the tray icon's
// tip says meanwhile.
#pragma once

#include <cstdint>
#include <string>

#include "lang/strings.h"

namespace tessellum {

class ShotDelay {
 public:
  // Times are the system's milliseconds since it started.
  void Start(std::uint64_t nowMs, int seconds);
  void Stop() { waiting_ = false; }
  bool Waiting() const { return waiting_; }
  bool Due(std::uint64_t nowMs) const { return waiting_ && nowMs >= dueMs_; }
  // Whole seconds still to wait, counted up: a wait of 2 s says 2 until one second has passed,
  // then 1; 0 once due.
  int SecondsLeft(std::uint64_t nowMs) const;

 private:
  bool waiting_ = false;
  std::uint64_t dueMs_ = 0;
};

// "Tessellum: shot in 5 s", in the user's language.
std::string DelayTip(const Strings& strings, int secondsLeft);

}  // namespace tessellum
