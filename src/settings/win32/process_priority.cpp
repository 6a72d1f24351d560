#include "settings/win32/process_priority.h"

#include <windows.h>

namespace tessellum {

void WindowsProcessPriority::Apply(std::uint32_t processClass, int threadPriority) {
  SetPriorityClass(GetCurrentProcess(), processClass);
  SetThreadPriority(GetCurrentThread(), threadPriority);
}

}  // namespace tessellum
