// What a run of the program tells its caller when it ends: a script started it for a shot and
// reads from this whether the shot is in place, and if not, why.
#pragma once

namespace tessellum {

enum class ExitCode : int {
  kDone = 0,            // the shot is in place (or the run asked for no shot)
  kNotStarted = 1,      // the program's window could not be made
  kBadSwitch = 2,       // a switch with a bad value: no shot was taken
  kMissingSystemPart = 3,  // a DLL of Windows the program needs could not be loaded
  kCaptureFailed = 4,   // the screen or the window could not be read
  kWriteFailed = 5,     // the file could not be written, or the clipboard refused the shot
  kTargetExists = 6,    // the file is there already and may not be replaced
  kCancelled = 7,       // the area was not chosen, or the waiting shot was cancelled
  kNoAnswer = 8,        // the running copy did not answer, or ended before the shot's result
  kBusy = 9,            // the running copy is busy with another shot, or is ending
};

constexpr int ExitCodeValue(ExitCode code) { return static_cast<int>(code); }

}  // namespace tessellum
