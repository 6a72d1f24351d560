// The priority class of the process and the priority of its threads.
#pragma once

#include "settings/priority.h"

namespace tessellum {

class WindowsProcessPriority : public ProcessPriority {
 public:
  // The thread priority goes to the calling (window's) thread at once, and to the program's other
  // threads as each starts its next piece of work (see FollowChosenThreadPriority).
  void Apply(std::uint32_t processClass, int threadPriority) override;
};

// Called by the capture and writer threads before each piece of work: they run at the thread
// priority the user chose for the window's thread, so that a raised priority covers a whole shot.
void FollowChosenThreadPriority();

}  // namespace tessellum
