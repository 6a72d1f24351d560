// The start-up requests read from the command line.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace tessellum {

struct StartupRequests {
  bool DeleteSettingsRequested = false;
  bool FullShotRequested = false;
  bool WindowShotRequested = false;
  bool AreaShotRequested = false;
  bool OpenSettingsRequested = false;
  std::array<bool, 4> ModeRequested{};  // by work mode 0..3
  // A shot switch was given: the run ends after its shot unless the work mode is manual.
  bool OneShot = false;

  // Anything for the start-up timer to carry out once the message loop runs.
  bool AnyDeferred() const;
};

// Reads the switches, each with "/" or "-", in any letter case, trimmed of blanks and control
// characters; `arguments` excludes the program path. Unknown arguments are ignored.
StartupRequests Check_cmd_Params(const std::vector<std::string>& arguments);

}  // namespace tessellum
