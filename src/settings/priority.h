// Process priority management: raising to the chosen class and restoring Normal, and the enabling
// of the priority controls.
#pragma once

#include <cstdint>

#include "settings/settings.h"

namespace tessellum {

// Port: the priority of the process and of the calling thread (the user-interface thread).
class ProcessPriority {
 public:
  virtual ~ProcessPriority() = default;
  virtual void Apply(std::uint32_t processClass, int threadPriority) = 0;
};

inline constexpr std::uint32_t kHighPriorityClass = 128;
inline constexpr std::uint32_t kNormalPriorityClass = 32;
inline constexpr std::uint32_t kIdlePriorityClass = 64;
inline constexpr int kThreadPriorityHighest = 2;
inline constexpr int kThreadPriorityNormal = 0;
inline constexpr int kThreadPriorityIdle = -15;

// Port: the priority the program shoots at, raised for a shot or a series and normal after it.
class ShootingPriority {
 public:
  virtual ~ShootingPriority() = default;
  virtual void Raise(bool raise) = 0;
};

// true applies the class chosen in the priority list (nothing when none is chosen); false restores
// Normal. Nothing remembers the priority in force before a raise.
void SetPriorityRaised(bool raise, const Settings& settings, ProcessPriority& priority);

// The priority as the record chooses it, applied to the process.
class ChosenPriority final : public ShootingPriority {
 public:
  ChosenPriority(const Settings& settings, ProcessPriority& priority) : settings_(settings), priority_(priority) {}
  void Raise(bool raise) override { SetPriorityRaised(raise, settings_, priority_); }

 private:
  const Settings& settings_;
  ProcessPriority& priority_;
};

}  // namespace tessellum
