// The priority class and thread priority that PriorityChange leaves on the real process.
#include <gtest/gtest.h>
#include <windows.h>

#include <thread>

#include "settings/win32/process_priority.h"

namespace tessellum {
namespace {

TEST(ProcessPriority, FollowsTheChosenClassAndComesBackToNormal) {
  struct Case {
    int chosen;
    DWORD processClass;
    int threadPriority;
  };
  const Case cases[] = {{0, HIGH_PRIORITY_CLASS, THREAD_PRIORITY_HIGHEST},
                        {1, NORMAL_PRIORITY_CLASS, THREAD_PRIORITY_NORMAL},
                        {2, IDLE_PRIORITY_CLASS, THREAD_PRIORITY_IDLE}};
  WindowsProcessPriority priority;
  for (const Case& c : cases) {
    Settings settings;
    settings.PriorityClass = c.chosen;
    SetPriorityRaised(true, settings, priority);
    EXPECT_EQ(GetPriorityClass(GetCurrentProcess()), c.processClass) << c.chosen;
    EXPECT_EQ(GetThreadPriority(GetCurrentThread()), c.threadPriority) << c.chosen;

    SetPriorityRaised(false, settings, priority);
    EXPECT_EQ(GetPriorityClass(GetCurrentProcess()), static_cast<DWORD>(NORMAL_PRIORITY_CLASS));
    EXPECT_EQ(GetThreadPriority(GetCurrentThread()), THREAD_PRIORITY_NORMAL);
  }

  // Nothing chosen: a raise leaves the priority as it is.
  Settings none;
  none.PriorityClass = 2;
  SetPriorityRaised(true, none, priority);
  none.PriorityClass = -1;
  SetPriorityRaised(true, none, priority);
  EXPECT_EQ(GetPriorityClass(GetCurrentProcess()), static_cast<DWORD>(IDLE_PRIORITY_CLASS));
  SetPriorityRaised(false, none, priority);
}

// The capture and writer threads take the chosen thread priority before each piece of work.
TEST(ProcessPriority, TheOtherThreadsFollowTheChosenPriority) {
  WindowsProcessPriority priority;
  Settings settings;
  settings.PriorityClass = 0;  // High
  const auto priorityOfAWorker = [] {
    int seen = 0;
    std::thread worker([&seen] {
      FollowChosenThreadPriority();
      seen = GetThreadPriority(GetCurrentThread());
    });
    worker.join();
    return seen;
  };
  SetPriorityRaised(true, settings, priority);
  EXPECT_EQ(priorityOfAWorker(), THREAD_PRIORITY_HIGHEST);
  SetPriorityRaised(false, settings, priority);
  EXPECT_EQ(priorityOfAWorker(), THREAD_PRIORITY_NORMAL);
}

}  // namespace
}  // namespace tessellum
