// What the program says about its command line: its switches, and the refusal of a switch with a
// bad value.
#pragma once

#include <string>

#include "app/command_line.h"
#include "app/exit_code.h"
#include "lang/strings.h"

namespace tessellum {

// The message for a command line whose Problem is set: the switch as given, and what it takes.
std::string BadSwitchMessage(const Strings& strings, const StartupRequests& requests);

// What a start for a shot that failed tells the console it was started from: the failure its exit
// code names; for a target file that could not be written, the message of any failed save. Empty
// for a shot in place, and for a bad switch, which has its own message.
std::string ExitCodeMessage(const Strings& strings, ExitCode code, const std::string& targetFile);

// The switches and the exit codes, for "/?" and "/help".
std::string CommandLineHelp(const Strings& strings);

}  // namespace tessellum
