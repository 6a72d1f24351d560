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

// true applies the class chosen in the priority list (nothing when none is chosen); false restores
// Normal. Nothing remembers the priority in force before a raise.
void SetPriorityRaised(bool raise, const Settings& settings, ProcessPriority& priority);

}  // namespace tessellum
