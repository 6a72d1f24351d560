// Hands a request to the shell's execute operation, and a file or its folder to the shell to open;
// nothing waits for the program it starts.
#pragma once

#include <windows.h>

#include <string>

#include "notify/after_save.h"

namespace tessellum {

void RunShellRequest(HWND owner, const ShellRequest& request);

// A file opens with the program the system gives its type, a folder in the file manager; the path
// is handed over as the item to open, never as a command line.
void OpenWithItsProgram(HWND owner, const std::wstring& target);

// The file's folder in the file manager, the file selected in it; the folder alone where the
// shell cannot select it. False when neither opened.
bool ShowInItsFolder(HWND owner, const std::wstring& file);

}  // namespace tessellum
