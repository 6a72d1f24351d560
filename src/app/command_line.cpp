#include "app/command_line.h"

#include <string_view>

namespace tessellum {

namespace {

std::string Normalised(std::string_view argument) {
  // Blanks and control characters both count as padding, as for a pasted or scripted argument.
  auto padding = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  while (!argument.empty() && padding(argument.front())) argument.remove_prefix(1);
  while (!argument.empty() && padding(argument.back())) argument.remove_suffix(1);
  std::string out(argument);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

}  // namespace

bool StartupRequests::AnyDeferred() const {
  bool anyMode = false;
  for (bool mode : ModeRequested) anyMode = anyMode || mode;
  return FullShotRequested || WindowShotRequested || AreaShotRequested || OpenSettingsRequested ||
         anyMode;
}

StartupRequests Check_cmd_Params(const std::vector<std::string>& arguments) {
  StartupRequests requests;
  for (const std::string& argument : arguments) {
    std::string text = Normalised(argument);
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
      requests.ModeRequested[static_cast<size_t>(name[4] - '1')] = true;
    }
  }
  return requests;
}

}  // namespace tessellum
