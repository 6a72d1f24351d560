// The priority class of the process and the priority of the calling thread.
#pragma once

#include "settings/priority.h"

namespace tessellum {

class WindowsProcessPriority : public ProcessPriority {
 public:
  void Apply(std::uint32_t processClass, int threadPriority) override;
};

}  // namespace tessellum
