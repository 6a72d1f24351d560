#include "notify/after_save.h"

#include <algorithm>
#include <string_view>
#include <utility>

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

bool Blank(char c) { return c == ' ' || c == '\t'; }

// The end of the word that starts at `at`: the next blank outside double quotes.
size_t WordEnd(std::string_view text, size_t at) {
  bool inQuotes = false;
  for (; at < text.size() && (inQuotes || !Blank(text[at])); ++at) {
    if (text[at] == '"') inQuotes = !inQuotes;
  }
  return at;
}

size_t SkipBlanks(std::string_view text, size_t at) {
  while (at < text.size() && Blank(text[at])) ++at;
  return at;
}

std::string Lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// The value of the variable that begins at `at`, and its length; nothing when none begins there.
std::optional<std::pair<std::string_view, size_t>> VariableAt(std::string_view text, size_t at,
                                                              const std::string& path,
                                                              const std::string& programDirectory) {
  if (MatchesIgnoringCase(text, at, "%APPDIR%")) return std::pair<std::string_view, size_t>{programDirectory, 8};
  if (MatchesIgnoringCase(text, at, "%FILENAME%")) return std::pair<std::string_view, size_t>{path, 10};
  return std::nullopt;
}

// One word of the command with its variables filled in.
std::string FillWord(std::string_view word, const std::string& path, const std::string& programDirectory) {
  std::string asWritten;  // the user's quotes kept
  std::string unquoted;   // the user's quotes dropped
  bool inQuotes = false;
  bool variableOutsideQuotes = false;
  for (size_t i = 0; i < word.size();) {
    if (word[i] == '"') {
      inQuotes = !inQuotes;
      asWritten += word[i++];
    } else if (auto variable = VariableAt(word, i, path, programDirectory)) {
      variableOutsideQuotes = variableOutsideQuotes || !inQuotes;
      asWritten += variable->first;
      unquoted += variable->first;
      i += variable->second;
    } else {
      asWritten += word[i];
      unquoted += word[i++];
    }
  }
  if (!variableOutsideQuotes) return asWritten;
  // Backslashes just before a quote escape it: those that end the word are doubled.
  size_t backslashes = 0;
  while (backslashes < unquoted.size() && unquoted[unquoted.size() - 1 - backslashes] == '\\') ++backslashes;
  return '"' + unquoted + std::string(backslashes, '\\') + '"';
}

// Where the text that cmd runs begins in a command of cmd ("cmd /c ...", "cmd.exe /s /k ...",
// its program in quotes or with its folder), or npos for any other command.
size_t CmdRunTextStart(std::string_view text) {
  size_t at = 0;
  std::string_view program;
  if (text.front() == '"') {
    const size_t close = text.find('"', 1);
    if (close == std::string_view::npos) return std::string_view::npos;
    program = text.substr(1, close - 1);
    at = close + 1;
  } else {
    at = std::min(text.size(), text.find_first_of(" \t"));
    program = text.substr(0, at);
  }
  const size_t nameStart = program.find_last_of("\\/:");
  const std::string name = Lowered(nameStart == std::string_view::npos ? program : program.substr(nameStart + 1));
  if (name != "cmd" && name != "cmd.exe") return std::string_view::npos;
  for (;;) {
    if (at < text.size() && !Blank(text[at])) return std::string_view::npos;
    at = SkipBlanks(text, at);
    if (at >= text.size() || text[at] != '/') return std::string_view::npos;
    const size_t end = std::min(text.size(), text.find_first_of(" \t", at));
    const std::string option = Lowered(text.substr(at, end - at));
    if (option == "/c" || option == "/k") {
      const size_t run = SkipBlanks(text, end);
      return run < text.size() ? run : std::string_view::npos;
    }
    at = end;
  }
}

}  // namespace

std::string FillCommandVariables(const std::string& command, const std::string& path,
                                 const std::string& programDirectory) {
  if (command.size() < 8) return command;
  std::string out;
  for (size_t i = 0; i < command.size();) {
    if (Blank(command[i])) {
      out += command[i++];
      continue;
    }
    const size_t end = WordEnd(command, i);
    out += FillWord(std::string_view(command).substr(i, end - i), path, programDirectory);
    i = end;
  }
  return out;
}

std::optional<ShellRequest> CommandRequest(const std::string& command, const std::string& path,
                                           const std::string& programDirectory) {
  std::string text = Trimmed(command);
  if (text.empty()) return std::nullopt;
  const size_t run = CmdRunTextStart(text);
  if (run == std::string::npos) {
    text = FillCommandVariables(text, path, programDirectory);
  } else {
    std::string rest = text.substr(run);
    // A user who knows cmd's rule has put the pair for it to drop already: what cmd runs is inside.
    const bool pairForCmd = rest.size() >= 3 && rest.compare(0, 2, "\"\"") == 0 && rest.back() == '"';
    if (pairForCmd) rest = rest.substr(1, rest.size() - 2);
    rest = FillCommandVariables(rest, path, programDirectory);
    if (pairForCmd || (!rest.empty() && rest.front() == '"')) rest = '"' + rest + '"';
    text = FillCommandVariables(text.substr(0, run), path, programDirectory) + rest;
  }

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
