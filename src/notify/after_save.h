// What is run after a file is saved: its folder, the file itself, the Open With dialog, or the
// user's command with the file's path filled in.
#pragma once

#include <optional>
#include <string>

#include "settings/settings.h"

namespace tessellum {

// One request to the shell's execute operation.
struct ShellRequest {
  std::string file;
  std::string verb;        // empty: the default verb
  std::string parameters;  // empty: none
  int show = 1;            // 1 normal, 9 restore
  bool operator==(const ShellRequest&) const = default;
};

// The request for a saved file, or nothing when the after-save action is off.
std::optional<ShellRequest> AfterSaveRequest(const Settings& settings, const std::string& path,
                                             const std::string& programDirectory);

// The user's command with "%FILENAME%" and "%APPDIR%" (any letter case) filled in, in one pass
// from left to right, so that a value stays one argument whatever it holds (blanks, "&"): a value
// in the user's own double quotes goes in as it is; a word of the command (text between blanks
// outside quotes) that holds a variable outside quotes is put in double quotes as a whole, its own
// quotes dropped and backslashes that end it doubled, as programs read their arguments.
std::string FillCommandVariables(const std::string& command, const std::string& path,
                                 const std::string& programDirectory);

// The command's request: its program (quoted or up to the first blank) and the parameters; nothing
// for an empty command or a quoted program without its closing quote. What follows "/c" or "/k"
// of a command run by cmd gets one more pair of quotes when it begins with one: cmd drops the
// first and the last quote of that text, and the quotes that keep a value together would go.
std::optional<ShellRequest> CommandRequest(const std::string& command, const std::string& path,
                                           const std::string& programDirectory);

}  // namespace tessellum
