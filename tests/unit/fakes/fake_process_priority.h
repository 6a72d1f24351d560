// The process priority as a list of what was applied.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "settings/priority.h"

namespace tessellum::testing {

class FakeProcessPriority : public ProcessPriority {
 public:
  std::vector<std::pair<std::uint32_t, int>> applied;  // process class, thread priority
  void Apply(std::uint32_t processClass, int threadPriority) override {
    applied.emplace_back(processClass, threadPriority);
  }
};

}  // namespace tessellum::testing
