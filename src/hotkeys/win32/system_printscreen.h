// The system's switch that gives PrintScreen to its own screen capture, read and offered.
#pragma once

#include <windows.h>

namespace tessellum {

// Whether "Use the Print screen key to open screen capture" is on for the current user.
bool SystemTakesPrintScreen();

// Opens the page of the system's settings that holds the switch, through the shell.
void OpenPrintScreenSetting(HWND owner);

}  // namespace tessellum
