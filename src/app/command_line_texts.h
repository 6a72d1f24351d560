// What the program says about its command line: its switches, and the refusal of a switch with a
// bad value.
#pragma once

#include <string>

#include "app/command_line.h"
#include "lang/strings.h"

namespace tessellum {

// The message for a command line whose Problem is set: the switch as given, and what it takes.
std::string BadSwitchMessage(const Strings& strings, const StartupRequests& requests);

// The switches and the exit codes, for "/?" and "/help".
std::string CommandLineHelp(const Strings& strings);

}  // namespace tessellum
