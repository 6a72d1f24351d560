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
// from left to right.
std::string FillCommandVariables(const std::string& command, const std::string& path,
                                 const std::string& programDirectory);

// The command's request: its program (quoted or up to the first blank) and the parameters; nothing
// for an empty command or a quoted program without its closing quote.
std::optional<ShellRequest> CommandRequest(const std::string& command, const std::string& path,
                                           const std::string& programDirectory);

}  // namespace tessellum
