#include "notify/after_save.h"

#include <string_view>

namespace tessellum {

namespace {

constexpr int kShowNormal = 1;
constexpr int kShowRestore = 9;

std::string Trimmed(std::string_view text) {
  auto padding = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  while (!text.empty() && padding(text.front())) text.remove_prefix(1);
  while (!text.empty() && padding(text.back())) text.remove_suffix(1);
  return std::string(text);
}

bool MatchesIgnoringCase(std::string_view text, size_t at, std::string_view word) {
  if (text.size() - at < word.size()) return false;
  for (size_t i = 0; i < word.size(); ++i) {
    char c = text[at + i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != word[i]) return false;
  }
  return true;
}

std::string DirectoryOf(const std::string& path) {
  size_t separator = path.find_last_of("\\:");
  return separator == std::string::npos ? std::string() : path.substr(0, separator + 1);
}

}  // namespace

std::string FillCommandVariables(const std::string& command, const std::string& path,
                                 const std::string& programDirectory) {
  if (command.size() < 8) return command;
  std::string out;
  for (size_t i = 0; i < command.size();) {
    if (MatchesIgnoringCase(command, i, "%APPDIR%")) {
      out += programDirectory;
      i += 8;
    } else if (MatchesIgnoringCase(command, i, "%FILENAME%")) {
      out += path;
      i += 10;
    } else {
      out += command[i++];
    }
  }
  return out;
}

std::optional<ShellRequest> CommandRequest(const std::string& command, const std::string& path,
                                           const std::string& programDirectory) {
  std::string text = Trimmed(command);
  if (text.empty()) return std::nullopt;
  text = FillCommandVariables(text, path, programDirectory);

  ShellRequest request;
  const size_t last = text.size() - 1;
  if (text[0] == '"' && text.size() > 2) {
    // The program ends at a quote that closes the text or is followed by a blank with more after it.
    size_t close = std::string::npos;
    for (size_t i = 1; i <= last && close == std::string::npos; ++i) {
      if (text[i] == '"' && (i == last || (text[i + 1] == ' ' && i + 1 != last))) close = i;
    }
    if (close == std::string::npos) return std::nullopt;
    request.file = text.substr(1, close - 1);
    if (close != last) request.parameters = text.substr(close + 1);
  } else {
    size_t blank = text.find(' ');
    if (blank == std::string::npos || blank == last) {
      request.file = text;
    } else {
      request.file = text.substr(0, blank);
      request.parameters = text.substr(blank + 1);
    }
  }
  if (request.file.empty()) return std::nullopt;
  request.show = kShowNormal;
  return request;
}

std::optional<ShellRequest> AfterSaveRequest(const Settings& settings, const std::string& path,
                                             const std::string& programDirectory) {
  if (!settings.ExecuteAfterSaving) return std::nullopt;
  switch (settings.ExecuteMode) {
    case 0: return ShellRequest{DirectoryOf(path), "", "", kShowRestore};
    case 1: return ShellRequest{path, "", "", kShowRestore};
    case 2: return ShellRequest{"rundll32.exe", "open", "shell32.dll,OpenAs_RunDLL " + path, kShowNormal};
    case 3: return CommandRequest(settings.ExecuteCommand, path, programDirectory);
    default: return std::nullopt;
  }
}

}  // namespace tessellum
