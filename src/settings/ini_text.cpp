/*
 * Tells the encoding of a settings file from its bytes and parses its text into sections of keys
 * and values. The constructor does all the parsing in one pass and keeps its own copies of the
 * names and values; Keys and Value only look up what it stored, both through Find. The first
 * section and the first key of a name win, a rule kept while parsing, so the lookups can stop at
 * the first match.
 */
#include "settings/ini_text.h"

#include <algorithm>

#include "settings/ini_words.h"

namespace tessellum {

namespace {

// The length of the UTF-8 sequence at the start of `bytes`, or 0 when it is not a valid one
// (overlong forms, surrogates and values past U+10FFFF included).
std::size_t Utf8SequenceLength(std::string_view bytes) {
  // Plain char may be signed, which would make bytes from 0x80 up negative and break the range
  // tests below.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned char lead = byte(0);
  std::size_t length;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  // 0xC0 and 0xC1 are left out, as they could only start overlong forms of ASCII.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    // After 0xE0 a lower second byte would encode a value below U+0800, which fits in two bytes;
    // after 0xED a higher one would give a surrogate.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // The length is tested first, so that a sequence cut off by the end of the text returns 0
  // instead of being read past its end.
  if (bytes.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  }
  return length;
}

}  // namespace

IniEncoding DetectIniEncoding(std::string_view bytes) {
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) return IniEncoding::kUtf16;
  if (bytes.starts_with("\xEF\xBB\xBF")) return IniEncoding::kUtf8WithMark;
  bool beyondAscii = false;
  for (std::size_t i = 0; i < bytes.size();) {
    if (static_cast<unsigned char>(bytes[i]) < 0x80) {
      ++i;
      continue;
    }
    const std::size_t length = Utf8SequenceLength(bytes.substr(i));
    // One invalid sequence decides for the whole text: a lone 0xE9 followed by a space makes it
    // ANSI, whatever valid UTF-8 came before.
    if (length == 0) return IniEncoding::kAnsi;
    beyondAscii = true;
    i += length;
  }
  return beyondAscii ? IniEncoding::kUtf8 : IniEncoding::kAnsi;
}

IniText::IniText(std::string_view text) {
  // The section that lines go into; none before the first or in a repeated one.
  std::size_t current = std::string_view::npos;
  while (!text.empty()) {
    // Either character ends a line, so "\r\n" gives an extra empty line, which is skipped below.
    const std::size_t end = text.find_first_of("\r\n");
    std::string_view line = TrimmedIniWord(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);

    if (line.starts_with('[')) {
      line.remove_prefix(1);
      const std::size_t close = line.find(']');
      // Without a closing bracket the rest of the line is the name: "[View" opens the section
      // View.
      const std::string_view name = TrimmedIniWord(line.substr(0, close));
      // A later section of the same name adds nothing: the first one is the one read.
      current = Find(name) ? std::string_view::npos : sections_.size();
      sections_.push_back({std::string(name), {}});
      continue;
    }
    if (current == std::string_view::npos || line.empty() || line.starts_with(';')) continue;
    std::vector<Entry>& entries = sections_[current].entries;
    const std::size_t equals = line.find('=');
    // A line without "=" becomes a key with an empty value.
    const std::string_view key = TrimmedIniWord(line.substr(0, equals));
    std::string_view value = equals == std::string_view::npos ? std::string_view() : TrimmedIniWord(line.substr(equals + 1));
    // The length test keeps a single quote character from counting as both ends. Blanks inside the
    // quotes survive, as the trimming is done already.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
      value = value.substr(1, value.size() - 2);
    }
    const bool known =
        std::any_of(entries.begin(), entries.end(), [&](const Entry& entry) { return SameIniName(entry.key, key); });
    if (!known) entries.push_back({std::string(key), std::string(value)});
  }
}

const IniText::Section* IniText::Find(std::string_view name) const {
  for (const Section& section : sections_) {
    if (SameIniName(section.name, name)) return &section;
  }
  return nullptr;
}

std::vector<std::string> IniText::Keys(std::string_view section) const {
  std::vector<std::string> keys;
  if (const Section* found = Find(section)) {
    for (const Entry& entry : found->entries) keys.push_back(entry.key);
  }
  return keys;
}

std::string IniText::Value(std::string_view section, std::string_view key) const {
  if (const Section* found = Find(section)) {
    for (const Entry& entry : found->entries) {
      if (SameIniName(entry.key, key)) return entry.value;
    }
  }
  return {};
}

}  // namespace tessellum
