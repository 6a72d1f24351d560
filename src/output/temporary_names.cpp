/*
 * Builds and recognises temporary file names, and clears old ones out of the folders shots go to.
 * ShotFolders supplies the folder list that RemoveStaleTemporaryFiles walks; there a file must
 * pass both the name test and the age test before it is removed. The prefix, suffix and digit
 * count are shared by the maker and the recogniser, so they change together.
 */
#include "output/temporary_names.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "output/target.h"

namespace tessellum {

namespace {

constexpr char kPrefix[] = "tsl";
constexpr char kSuffix[] = ".tmp";
constexpr std::size_t kDigits = 4;

}  // namespace

std::string TemporaryFileName(unsigned number) {
  char name[16];
  // Only the low 16 bits count, so numbers 65536 apart give the same name: 0x100AF also becomes
  // "tsl00AF.tmp".
  std::snprintf(name, sizeof name, "%s%04X%s", kPrefix, number & 0xFFFFu, kSuffix);
  return name;
}

bool IsTemporaryFileName(const std::string& name) {
  const std::size_t prefix = sizeof kPrefix - 1;
  const std::size_t suffix = sizeof kSuffix - 1;
  // The exact length, 3 + 4 + 4 = 11, is checked first; the substr calls and iterator ranges below
  // rely on it.
  if (name.size() != prefix + kDigits + suffix) return false;
  if (!SamePath(name.substr(0, prefix), kPrefix) || !SamePath(name.substr(prefix + kDigits), kSuffix)) return false;
  return std::all_of(name.begin() + prefix, name.begin() + prefix + kDigits,
                     [](unsigned char c) { return std::isxdigit(c) != 0; });
}

std::vector<std::string> ShotFolders(const Settings& settings, FileSystem& files) {
  std::vector<std::string> folders;
  const auto add = [&](const std::string& folder) {
    if (folder.empty() || !files.DirectoryExists(folder)) return;
    const bool known = std::any_of(folders.begin(), folders.end(), [&](const std::string& f) {
      return SamePath(f, folder);
    });
    if (!known) folders.push_back(folder);
  };
  add(ExistingDirectory(settings.DirAutosave, files));
  add(ExistingDirectory(settings.DirSaveSerial, files));
  const std::size_t separator = settings.LastSavePath.find_last_of("\\:");
  if (separator != std::string::npos) {
    // "C:\shot.png" lies in "C:\", "C:shot.png" in the current folder of C:.
    const bool root = settings.LastSavePath[separator] == ':' || separator == 2;
    add(settings.LastSavePath.substr(0, separator + (root ? 1 : 0)));
  }
  add(files.ProgramDirectory());
  return folders;
}

int RemoveStaleTemporaryFiles(const std::vector<std::string>& folders, std::chrono::system_clock::time_point now,
                              FileSystem& files) {
  int removed = 0;
  for (const std::string& folder : folders) {
    // A backslash after "C:" would turn that drive's current folder into its root.
    const std::string separator = folder.ends_with('\\') || folder.ends_with(':') ? "" : "\\";
    for (const FolderFile& file : files.ListFiles(folder, "tsl*.tmp")) {
      // The wildcard also matches names like "tslnotes.tmp", hence the stricter test. A file
      // exactly at the age limit is kept.
      if (!IsTemporaryFileName(file.name) || file.lastWritten >= now - kStaleTemporaryAge) continue;
      // A file that can't be removed is left uncounted, and the loop goes on.
      if (files.RemoveFile(folder + separator + file.name)) ++removed;
    }
  }
  return removed;
}

}  // namespace tessellum
