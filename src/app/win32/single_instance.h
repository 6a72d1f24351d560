// One instance per session: a named mutex decides which start is the first; a second start finds
// the first by the "UID" property of its window, hands over its command line and, when it asked
// for a shot, waits for the result.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

#include "app/single_instance.h"

namespace tessellum {

// Whether this process is the first of the user's session. A named mutex decides, so that two
// starts at the same moment cannot both stay; it is held until the process ends.
bool ClaimFirstInstance();

// The window of another running instance, or `own` after marking it as the running instance.
HWND FindOtherInstance(HWND own, std::uint32_t marker);

// The marked window of another instance, or null; marks nothing.
HWND FindMarkedInstance(HWND own, std::uint32_t marker);

// Sends the text by WM_COPYDATA, terminating zero included, waiting a few seconds at most, and
// reads the reply. The text goes in the ANSI code page, as the hand-over always has; a text that
// code page cannot hold (a path in another script) goes as UTF-8, marked so in `dwData`.
HandOverReply SendCommandLine(HWND target, const std::string& utf8Text, HWND sender);

// Whether the sender a hand-over names is the window of another start of this program, as a
// second start sends it; a message from any other window is none of the hand-over's business.
bool IsStartOfThisProgram(HWND sender, HWND own);

// The text of a hand-over received by the window procedure, in UTF-8; nothing when the copy is
// not one (a size, an ending or an encoding the sender would not make). A copy longer than the
// longest command line a start can hand over is refused before its data is read.
std::optional<std::string> ReceivedCommandLine(const COPYDATASTRUCT& copy);

// The message that carries a shot's result back to the second start: the ticket in `wParam`, the
// exit code in `lParam`. Registered by name, the same in every copy. The WM_COPYDATA reply cannot
// wait for the shot: the running copy needs its message loop for the delay, the overlay and the
// writer, and the second start gives up on a reply after a few seconds, so that a hung copy cannot
// hold it. So the reply says at once whether a result follows, and the result is posted later.
UINT HandOverResultMessage();

// Posts a shot's result to the second start's window, if it is still there.
void AnswerHandOver(HWND secondStart, std::uint32_t ticket, ExitCode code);

// Waits for the result of the hand-over `ticket`, running this thread's messages meanwhile.
// kNoAnswer when the running instance ends, or stops answering its window's messages, first.
ExitCode WaitForHandOverResult(HWND running, std::uint32_t ticket);

// Restores and brings forward the window that owns `window` (the window itself when unowned).
void ActivateOtherInstance(HWND window);

}  // namespace tessellum
