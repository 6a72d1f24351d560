// Text for whoever started the program from a command prompt or a script.
#pragma once

#include <string>

namespace tessellum {

// Writes the text, a line of its own, to a standard output redirected to a file or a pipe, or else
// to the console of the process that started this one, when it has one; nothing otherwise. The
// program is a windowed one: it has no console of its own. Returns whether the text went out.
bool WriteToStarterConsole(const std::string& utf8Text);

}  // namespace tessellum
