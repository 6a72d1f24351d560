/*
 * Turns the start-up arguments into a StartupRequests record, and rewrites paths before the
 * arguments go to another copy. Each argument is trimmed, then tried as a switch with a value
 * (delay, file, edit), whose value keeps its letter case, and only after that lowered and compared
 * with the plain switch names. A bad value does not stop the reading: Refuse notes the first one
 * in Problem and later ones leave it alone, so a caller has to look at Problem before acting on
 * the other fields.
 */
#include "app/command_line.h"

#include <optional>
#include <string_view>

#include "output/target.h"

namespace tessellum {

namespace {

// Blanks and control characters both count as padding, as for a pasted or scripted argument.
std::string_view Trimmed(std::string_view argument) {
  // The cast matters where char is signed: a UTF-8 byte above 0x7F would be negative there and be
  // trimmed as padding.
  auto padding = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  while (!argument.empty() && padding(argument.front())) argument.remove_prefix(1);
  while (!argument.empty() && padding(argument.back())) argument.remove_suffix(1);
  return argument;
}

std::string Lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    // Only ASCII letters change, so the bytes of a UTF-8 character pass through whole, whatever
    // the locale.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// The value of a switch "/name:value" (or "-name:value") in the argument's own letter case; the
// switch's name in any case. `name` is lower case. Nothing when the argument is another.
std::optional<std::string_view> ValueOf(std::string_view trimmed, std::string_view name) {
  // The 2 stands for the slash and the colon: "delay" needs at least 7 characters, which also
  // keeps the colon's index in range. "/delay:" passes with an empty value, left to the callers to
  // judge.
  if (trimmed.size() < name.size() + 2 || (trimmed[0] != '/' && trimmed[0] != '-')) return std::nullopt;
  if (Lowered(trimmed.substr(1, name.size())) != name || trimmed[name.size() + 1] != ':') return std::nullopt;
  return trimmed.substr(name.size() + 2);
}

// 1 to kMaxDelaySeconds in decimal digits; 0 for anything else.
int DelayOf(std::string_view value) {
  if (value.empty()) return 0;
  int seconds = 0;
  for (char c : value) {
    if (c < '0' || c > '9') return 0;
    seconds = seconds * 10 + (c - '0');
    // Tested after each digit, so seconds is at most 60 before the next multiplication and a long
    // run of digits cannot overflow: "100" goes 1, 10, 100 and gives 0, while "60" is taken.
    if (seconds > kMaxDelaySeconds) return 0;
  }
  return seconds;
}

bool IsDeviceName(std::string base) {
  base = Lowered(base);
  for (const char* device : {"con", "prn", "aux", "nul"}) {
    if (base == device) return true;
  }
  return base.size() == 4 && (base.starts_with("com") || base.starts_with("lpt")) && base[3] >= '1' && base[3] <= '9';
}

void Refuse(StartupRequests& requests, SwitchProblem problem, std::string_view argument) {
  if (requests.Problem != SwitchProblem::kNone) return;
  requests.Problem = problem;
  requests.BadArgument = std::string(argument);
}

}  // namespace

bool StartupRequests::AnyDeferred() const {
  bool anyMode = false;
  for (bool mode : ModeRequested) anyMode = anyMode || mode;
  // A delay, a target file or an overwrite gives nothing to carry out by itself, so none of them
  // counts here.
  return ShotRequested() || OpenSettingsRequested || anyMode || !EditFile.empty();
}

bool IsTargetFilePath(const std::string& path) {
  // Where the folder part starts: after "X:\" or after "\\server\share\"; the device namespaces
  // ("\\.\", "\\?\") name no ordinary file.
  std::size_t folder = 0;
  // Setting bit 0x20 folds A to Z onto a to z, so one range test takes both cases. The length asks
  // for at least one character after "X:\".
  const bool drive = path.size() > 3 && ((path[0] | 0x20) >= 'a' && (path[0] | 0x20) <= 'z') && path[1] == ':' &&
                     path[2] == '\\';
  if (drive) {
    folder = 3;
  } else if (path.starts_with("\\\\") && !path.starts_with("\\\\.\\") && !path.starts_with("\\\\?\\")) {
    const std::size_t server = path.find('\\', 2);
    const std::size_t share = server == std::string::npos ? server : path.find('\\', server + 1);
    // Both the server and the share need a name. In "\\srv\pics\a.png" server is 5 and share is
    // 10, so the folder part starts at 11.
    if (server == 2 || share == std::string::npos || share == server + 1) return false;
    folder = share + 1;
  } else {
    return false;
  }
  // Starting at the folder part spares the drive's own colon, which the test below would refuse.
  for (std::size_t i = folder; i < path.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(path[i]);
    // A second colon names a stream of a file; wildcards and quotes name no file at all.
    if (c < ' ' || std::string_view("<>:\"|?*/").find(static_cast<char>(c)) != std::string_view::npos) return false;
  }
  const std::string name = path.substr(path.find_last_of('\\') + 1);
  // Windows drops trailing dots and blanks from a name, so the file would end up under another
  // name than the one asked for.
  if (name.empty() || name.back() == ' ' || name.back() == '.') return false;
  // Windows takes a device name with an extension for the device too, hence the cut at the first
  // dot: "nul.tar.png" is tested as "nul".
  if (IsDeviceName(name.substr(0, name.find('.')))) return false;
  return SaveFormatOfExtension(ExtensionOf(path)) != 0;
}

StartupRequests ReadStartupRequests(const std::vector<std::string>& arguments) {
  StartupRequests requests;
  for (const std::string& argument : arguments) {
    const std::string_view trimmed = Trimmed(argument);
    if (auto delay = ValueOf(trimmed, "delay")) {
      requests.DelaySeconds = DelayOf(*delay);
      // DelayOf gives 0 for a bad value, so "/delay:0" is refused as well.
      if (requests.DelaySeconds == 0) Refuse(requests, SwitchProblem::kDelay, trimmed);
      continue;
    }
    if (auto file = ValueOf(trimmed, "file")) {
      const std::string path(*file);
      if (IsTargetFilePath(path)) {
        requests.TargetFile = path;
        requests.TargetFormat = SaveFormatOfExtension(ExtensionOf(path));
      } else {
        Refuse(requests, SwitchProblem::kFile, trimmed);
      }
      continue;
    }
    if (auto edit = ValueOf(trimmed, "edit")) {
      // Whether the file is a picture is the reader's to say; a path there must be.
      if (edit->empty()) {
        Refuse(requests, SwitchProblem::kEdit, trimmed);
      } else {
        requests.EditFile = std::string(*edit);
      }
      continue;
    }
    std::string text = Lowered(trimmed);
    if (text.size() < 2 || (text[0] != '/' && text[0] != '-')) continue;
    std::string_view name = std::string_view(text).substr(1);
    if (name == "uninstall" || name == "del_settings" || name == "delete_settings") {
      requests.DeleteSettingsRequested = true;
    } else if (name == "screenshot_full") {
      requests.FullShotRequested = requests.OneShot = true;
    } else if (name == "screenshot_actwin") {
      requests.WindowShotRequested = requests.OneShot = true;
    } else if (name == "screenshot_selected") {
      requests.AreaShotRequested = requests.OneShot = true;
    } else if (name == "open_settings") {
      requests.OpenSettingsRequested = true;
    } else if (name.size() == 5 && name.substr(0, 4) == "mode" && name[4] >= '1' && name[4] <= '4') {
      // "mode1" to "mode4" set the entries 0 to 3.
      requests.ModeRequested[static_cast<size_t>(name[4] - '1')] = true;
    } else if (name == "overwrite") {
      requests.Overwrite = true;
    } else if (name == "?" || name == "help") {
      requests.HelpRequested = true;
    } else if (name == "delay" || name == "file" || name == "edit") {
      // The switch without its value.
      Refuse(requests,
             name == "delay" ? SwitchProblem::kDelay : name == "file" ? SwitchProblem::kFile : SwitchProblem::kEdit,
             trimmed);
    }
  }
  return requests;
}

std::vector<std::string> WithFullTargetPaths(std::vector<std::string> arguments,
                                             const std::function<std::string(const std::string&)>& fullPath) {
  for (std::string& argument : arguments) {
    const std::string_view trimmed = Trimmed(argument);
    for (std::string_view name : {std::string_view("/file:"), std::string_view("/edit:")}) {
      const auto path = ValueOf(trimmed, name.substr(1, name.size() - 2));
      // An empty path stays as given, so that ReadStartupRequests still refuses the switch.
      if (!path || path->empty()) continue;
      const std::string full = fullPath(std::string(*path));
      if (!full.empty()) argument = std::string(name).append(full);
      // Assigning to argument leaves trimmed viewing text that is gone, so the loop must end
      // before trimmed is read again.
      break;
    }
  }
  return arguments;
}

}  // namespace tessellum
