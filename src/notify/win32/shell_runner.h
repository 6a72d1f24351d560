// Hands a request to the shell's execute operation; nothing waits for the program it starts.
#pragma once

#include <windows.h>

#include "notify/after_save.h"

namespace tessellum {

void RunShellRequest(HWND owner, const ShellRequest& request);

}  // namespace tessellum
