// The names of the temporary files a write makes beside its target, and the removal of those that
// a write cut short (a hard kill, a power cut) left behind.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "output/files.h"
#include "settings/settings.h"

namespace tessellum {

// "tsl" and four hexadecimal digits of `number`, then ".tmp": "tsl00AF.tmp".
std::string TemporaryFileName(unsigned number);

// A name that TemporaryFileName makes, in any letter case (Windows' names are blind to it).
bool IsTemporaryFileName(const std::string& name);

// A write lasts seconds: a temporary file left for a day is no write's any more.
inline constexpr std::chrono::hours kStaleTemporaryAge{24};

// The folders shots are written to, as far as they exist: the autosave and series folders, the
// last manual save's, and the program's own (where shots go when those cannot be used); each once.
std::vector<std::string> ShotFolders(const Settings& settings, FileSystem& files);

// Removes, from each folder, the files with our temporary names last written more than
// kStaleTemporaryAge before `now`; nothing else. Gives the number removed.
int RemoveStaleTemporaryFiles(const std::vector<std::string>& folders, std::chrono::system_clock::time_point now,
                              FileSystem& files);

}  // namespace tessellum
