#include "settings/win32/process_priority.h"

#include <windows.h>

#include <atomic>

namespace tessellum {

namespace {

std::atomic<int> chosenThreadPriority{THREAD_PRIORITY_NORMAL};

}  // namespace

void WindowsProcessPriority::Apply(std::uint32_t processClass, int threadPriority) {
  SetPriorityClass(GetCurrentProcess(), processClass);
  SetThreadPriority(GetCurrentThread(), threadPriority);
  chosenThreadPriority = threadPriority;
}

void FollowChosenThreadPriority() {
  const int chosen = chosenThreadPriority;
  if (GetThreadPriority(GetCurrentThread()) != chosen) SetThreadPriority(GetCurrentThread(), chosen);
}

}  // namespace tessellum
