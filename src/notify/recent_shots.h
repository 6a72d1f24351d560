// The recent shots: the last files the program wrote, newest first, as the tray menu offers them
// again. Their rules, their stored form (a value of its own under the settings key, which the INI
// exchange never sees), and the shortening of a long name for a menu.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "output/files.h"
#include "settings/key_value_store.h"

namespace tessellum {

inline constexpr std::size_t kRecentShotsKept = 10;
// The stored list: the paths, each ended by kRecentShotsSeparator.
inline constexpr std::string_view kRecentShotsValue = "RecentShots";
// No Windows file name may hold it.
inline constexpr char kRecentShotsSeparator = '|';

using RecentShots = std::vector<std::string>;

// Whether two paths name the same file as Windows compares names: blind to letter case, in the
// Latin, Greek, Cyrillic and Armenian alphabets as in ASCII.
bool SameFile(std::string_view a, std::string_view b);

// A whole path of a file the list can hold: a drive's ("C:\...") or a share's ("\\server\..."),
// of well-formed UTF-8, without the characters no Windows name may hold.
bool ListablePath(std::string_view path);

// `list` with `path` first: files that are gone (`exists` false) dropped, the file's earlier place
// dropped, and at most kRecentShotsKept kept. A path the list cannot hold leaves it as it was,
// less its gone files.
RecentShots WithShotAdded(const RecentShots& list, const std::string& path,
                          const std::function<bool(const std::string&)>& exists);

std::string EncodeRecentShots(const RecentShots& list);
// The list a stored text holds; empty for a text that is not a list of listable paths, at most
// kRecentShotsKept of them.
RecentShots DecodeRecentShots(std::string_view text);

// `text` cut to at most `limit` characters (code points, so that no pair of UTF-16 units is cut)
// by its middle, where a "…" stands for what was left out; the extension (from the last dot of
// the last part) is kept whole whenever it leaves room for a few characters before it.
std::string ShortenedInMiddle(std::string_view text, std::size_t limit);

// The list's owner: it is stored at each change, so that a run that ends at once (a shot asked
// for on the command line) and a later run see it. Each change starts from the stored list, so
// that the file of another run written meanwhile is kept.
class RecentShotList {
 public:
  RecentShotList(KeyValueStore& store, FileSystem& files) : store_(store), files_(files) {}

  // The list as stored; empty when missing, of another type or malformed.
  RecentShots Read() const;
  // A file the program wrote as a shot.
  void Add(const std::string& path);
  void Clear();
  // A file on a share counts as there: asking an unreachable server would hold the window's thread
  // for many seconds, at each shot and at each opening of the menu.
  bool Exists(const std::string& path) const { return path.starts_with("\\\\") || files_.FileExists(path); }

 private:
  void Write(const RecentShots& list);

  KeyValueStore& store_;
  FileSystem& files_;
};

}  // namespace tessellum
