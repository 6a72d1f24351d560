// The start-up requests read from the command line.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace tessellum {

// A switch whose value cannot be used: nothing of such a command line is carried out.
enum class SwitchProblem { kNone, kDelay, kFile, kEdit };

// The longest wait a "/delay:" may ask for, in seconds.
inline constexpr int kMaxDelaySeconds = 60;

struct StartupRequests {
  bool DeleteSettingsRequested = false;
  bool FullShotRequested = false;
  bool WindowShotRequested = false;
  bool AreaShotRequested = false;
  bool OpenSettingsRequested = false;
  std::array<bool, 4> ModeRequested{};  // by work mode 0..3
  // A shot switch was given: the run ends after its shot unless the work mode is manual.
  bool OneShot = false;
  // "/delay:N": seconds to wait before the shot, 1 to kMaxDelaySeconds; 0 for none.
  int DelaySeconds = 0;
  // "/file:PATH": the shot goes to this file, an absolute path, in the format of its extension
  // (TargetFormat, a SaveFormat); empty for none.
  std::string TargetFile;
  int TargetFormat = 0;
  // "/edit:PATH": the picture file to open in the editor, as given (the running copy gets it made
  // absolute); empty for none.
  std::string EditFile;
  // "/overwrite": a file already at TargetFile may be replaced.
  bool Overwrite = false;
  // "/?" or "/help".
  bool HelpRequested = false;
  // The first switch with a bad value, as given, and what is wrong with it.
  SwitchProblem Problem = SwitchProblem::kNone;
  std::string BadArgument;

  // Anything for the start-up timer to carry out once the message loop runs.
  bool AnyDeferred() const;
  bool ShotRequested() const { return FullShotRequested || WindowShotRequested || AreaShotRequested; }
  // The shot is taken on its own, not as the work mode's series or preview, and ends the run
  // however the work mode would go on.
  bool SingleShot() const { return !TargetFile.empty(); }
};

// Reads the switches, each with "/" or "-", in any letter case, trimmed of blanks and control
// characters; `arguments` excludes the program path. Unknown arguments are ignored; a known switch
// with a bad value sets Problem.
StartupRequests ReadStartupRequests(const std::vector<std::string>& arguments);

// The arguments with the path of every "/file:" and "/edit:" made absolute by `fullPath` (the system's reading
// of a path against the current folder), so that the running copy, whose current folder is
// another, writes the file this start means. A path `fullPath` cannot read (empty) stays as given.
std::vector<std::string> WithFullTargetPaths(std::vector<std::string> arguments,
                                             const std::function<std::string(const std::string&)>& fullPath);

// Whether a "/file:" path names a file the program may write: an absolute path on a drive or a
// share, no wildcards or stream names, no device name, and an extension of a picture format.
bool IsTargetFilePath(const std::string& path);

}  // namespace tessellum
