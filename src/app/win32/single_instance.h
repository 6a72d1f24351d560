// One instance per session: a named mutex decides which start is the first; a second start finds
// the first by the "UID" property of its window, hands over its command line and ends.
#pragma once

#include <windows.h>

#include <string>

namespace tessellum {

// Whether this process is the first of the user's session. A named mutex decides, so that two
// starts at the same moment cannot both stay; it is held until the process ends.
bool ClaimFirstInstance();

// The window of another running instance, or `own` after marking it as the running instance.
HWND FindOtherInstance(HWND own, std::uint32_t marker);

// The marked window of another instance, or null; marks nothing.
HWND FindMarkedInstance(HWND own, std::uint32_t marker);

// Sends the text (ANSI code page, terminating zero included) by WM_COPYDATA, waiting a few seconds
// at most; the reply is not read.
void SendCommandLine(HWND target, const std::string& utf8Text, HWND sender, ULONG_PTR data);

// Restores and brings forward the window that owns `window` (the window itself when unowned).
void ActivateOtherInstance(HWND window);

}  // namespace tessellum
