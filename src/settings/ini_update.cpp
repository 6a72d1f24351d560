#include "settings/ini_update.h"

#include <optional>

#include "settings/ini_words.h"

namespace tessellum {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// The name of a section header line, or nothing for any other line.
std::optional<std::string_view> SectionName(std::string_view line) {
  line = TrimmedIniWord(line);
  if (!line.starts_with('[')) return std::nullopt;
  line.remove_prefix(1);
  return TrimmedIniWord(line.substr(0, line.find(']')));
}

// The key of a key line, or nothing for any other line.
std::optional<std::string_view> KeyName(std::string_view line) {
  line = TrimmedIniWord(line);
  const std::size_t equals = line.find('=');
  if (line.starts_with(';') || line.starts_with('[') || equals == std::string_view::npos) return std::nullopt;
  return TrimmedIniWord(line.substr(0, equals));
}

}  // namespace

IniUpdate::IniUpdate(std::string_view text) {
  while (!text.empty()) {
    const std::size_t end = text.find_first_of("\r\n");
    if (end == std::string_view::npos) {
      lines_.push_back({std::string(text), {}});
      break;
    }
    const std::size_t endLength = text.substr(end).starts_with(kLineEnd) ? 2 : 1;
    lines_.push_back({std::string(text.substr(0, end)), std::string(text.substr(end, endLength))});
    text.remove_prefix(end + endLength);
  }
}

void IniUpdate::Set(std::string_view section, std::string_view key, std::string_view value) {
  const auto header = std::find_if(lines_.begin(), lines_.end(), [&](const Line& line) {
    const auto name = SectionName(line.content);
    return name && SameIniName(*name, section);
  });
  std::string entry = std::string(key) + "=" + std::string(value);
  if (header == lines_.end()) {
    if (!lines_.empty() && lines_.back().end.empty()) lines_.back().end = kLineEnd;
    // A blank line apart from what comes before, as files of several sections are laid out.
    if (!lines_.empty() && !TrimmedIniWord(lines_.back().content).empty()) lines_.push_back({{}, std::string(kLineEnd)});
    lines_.push_back({"[" + std::string(section) + "]", std::string(kLineEnd)});
    lines_.push_back({std::move(entry), std::string(kLineEnd)});
    return;
  }
  auto last = header;  // the section's last line that is not blank
  for (auto line = header + 1; line != lines_.end() && !SectionName(line->content); ++line) {
    if (const auto name = KeyName(line->content); name && SameIniName(*name, key)) {
      line->content = std::string(*name) + "=" + std::string(value);
      return;
    }
    if (!TrimmedIniWord(line->content).empty()) last = line;
  }
  if (last->end.empty()) last->end = kLineEnd;
  lines_.insert(last + 1, {std::move(entry), std::string(kLineEnd)});
}

std::string IniUpdate::Text() const {
  std::string text;
  for (const Line& line : lines_) text += line.content + line.end;
  return text;
}

}  // namespace tessellum
