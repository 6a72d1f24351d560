#include "notify/recent_shots.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace tessellum {

namespace {

constexpr std::string_view kEllipsis = "\xE2\x80\xA6";  // …

// The code points of well-formed UTF-8, with the byte offset each starts at; nothing when the text
// is not well-formed (an overlong form, a surrogate, a cut sequence).
struct CodePoint {
  char32_t value;
  std::size_t offset;
};

std::optional<std::vector<CodePoint>> CodePoints(std::string_view text) {
  std::vector<CodePoint> points;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead < 0xE0 ? 2 : lead >= 0xE0 && lead < 0xF0 ? 3
                                       : lead >= 0xF0 && lead < 0xF5     ? 4
                                                                         : 0;
    if (length == 0 || i + length > text.size()) return std::nullopt;
    char32_t value = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      value = (value << 6) | (next & 0x3F);
    }
    const bool overlong = (length == 3 && value < 0x800) || (length == 4 && value < 0x10000);
    if (overlong || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return std::nullopt;
    points.push_back({value, i});
    i += length;
  }
  return points;
}

// The capital of a letter, as the system's table of capitals gives it for these alphabets.
char32_t Capital(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 0x20;
  if (c < 0x80) return c;
  if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 0x20;
  if (c == 0xFF) return 0x178;
  // Latin Extended-A: capitals on the even places, then on the odd ones, then on the even again.
  if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return c & ~char32_t{1};
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c : c - 1;
  // Greek.
  if (c >= 0x3B1 && c <= 0x3C9) return c == 0x3C2 ? 0x3A3 : c - 0x20;
  if (c == 0x3AC) return 0x386;
  if (c >= 0x3AD && c <= 0x3AF) return c - 0x25;
  if (c == 0x3CC) return 0x38C;
  if (c == 0x3CD || c == 0x3CE) return c - 0x3F;
  // Cyrillic.
  if (c >= 0x430 && c <= 0x44F) return c - 0x20;
  if (c >= 0x450 && c <= 0x45F) return c - 0x50;
  if ((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || (c >= 0x4D0 && c <= 0x52F)) {
    return c & ~char32_t{1};
  }
  if (c >= 0x4C1 && c <= 0x4CE) return (c & 1) ? c : c - 1;
  // Armenian, and the full-width Latin letters.
  if (c >= 0x561 && c <= 0x586) return c - 0x30;
  if (c >= 0xFF41 && c <= 0xFF5A) return c - 0x20;
  return c;
}

bool HasFolderAndName(std::string_view rest) {
  const std::size_t slash = rest.find_last_of('\\');
  return slash != std::string_view::npos && slash + 1 < rest.size();
}

}  // namespace

bool SameFile(std::string_view a, std::string_view b) {
  const auto left = CodePoints(a);
  const auto right = CodePoints(b);
  if (!left || !right) return a == b;
  return std::equal(left->begin(), left->end(), right->begin(), right->end(),
                    [](CodePoint x, CodePoint y) { return Capital(x.value) == Capital(y.value); });
}

bool ListablePath(std::string_view path) {
  if (!CodePoints(path)) return false;
  std::string_view rest;
  const bool drive = path.size() >= 3 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':' &&
                     path[2] == '\\';
  if (drive) {
    rest = path.substr(2);
  } else if (path.starts_with("\\\\") && path.size() > 2 && path[2] != '\\') {
    rest = path.substr(1);
  } else {
    return false;
  }
  if (!HasFolderAndName(rest)) return false;
  return std::none_of(rest.begin(), rest.end(), [](char c) {
    return static_cast<unsigned char>(c) < 0x20 || std::string_view("<>:\"|?*").find(c) != std::string_view::npos;
  });
}

RecentShots WithShotAdded(const RecentShots& list, const std::string& path,
                          const std::function<bool(const std::string&)>& exists) {
  const bool adding = ListablePath(path);
  RecentShots added;
  if (adding) added.push_back(path);
  for (const std::string& earlier : list) {
    if (added.size() == kRecentShotsKept) break;
    if (adding && SameFile(earlier, path)) continue;
    if (exists(earlier)) added.push_back(earlier);
  }
  return added;
}

std::string EncodeRecentShots(const RecentShots& list) {
  std::string text;
  for (const std::string& path : list) text += path + kRecentShotsSeparator;
  return text;
}

RecentShots DecodeRecentShots(std::string_view text) {
  RecentShots list;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find(kRecentShotsSeparator, start);
    if (end == std::string_view::npos) return {};
    const std::string_view path = text.substr(start, end - start);
    if (!ListablePath(path) || list.size() == kRecentShotsKept) return {};
    list.emplace_back(path);
    start = end + 1;
  }
  return list;
}

std::string ShortenedInMiddle(std::string_view text, std::size_t limit) {
  const auto points = CodePoints(text);
  if (!points || points->size() <= limit) return std::string(text);
  if (limit == 0) return {};
  const std::size_t count = points->size();
  auto offset = [&](std::size_t index) { return index < count ? (*points)[index].offset : text.size(); };
  // The extension: from the last dot after the last backslash, in code points.
  std::size_t extension = 0;
  for (std::size_t i = count; i-- > 0;) {
    const char32_t c = (*points)[i].value;
    if (c == U'\\') break;
    if (c == U'.') {
      extension = count - i;
      break;
    }
  }
  const std::size_t room = limit - 1;  // less the ellipsis
  constexpr std::size_t kFewBefore = 3;
  std::size_t tail = room / 2;
  if (extension > tail && extension + kFewBefore <= room) tail = extension;
  const std::size_t head = room - tail;
  return std::string(text.substr(0, offset(head))) + std::string(kEllipsis) +
         std::string(text.substr(offset(count - tail)));
}

RecentShots RecentShotList::Read() const {
  auto key = store_.Open(StoreScope::CurrentUser, kSettingsKey, KeyAccess::Read);
  if (!key) return {};
  const std::optional<std::string> text = key->ReadText(kRecentShotsValue);
  return text ? DecodeRecentShots(*text) : RecentShots{};
}

void RecentShotList::Add(const std::string& path) {
  Write(WithShotAdded(Read(), path, [this](const std::string& file) { return Exists(file); }));
}

void RecentShotList::Clear() { Write({}); }

void RecentShotList::Write(const RecentShots& list) {
  // Nothing is told when the key cannot be written: the list is a convenience, the shot is in place.
  if (auto key = store_.Open(StoreScope::CurrentUser, kSettingsKey, KeyAccess::Create)) {
    key->WriteText(kRecentShotsValue, EncodeRecentShots(list));
  }
}

}  // namespace tessellum
