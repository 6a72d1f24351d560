/*
 * Turns settings text and a typed file name into the place a shot is written. Directory text is
 * resolved first, against the disk through the `FileSystem` passed in; the name functions are
 * plain string work, with the extension deciding the format or the format the extension.
 * DecideSaveTarget then picks the final path, asking its `taken` callback instead of the disk.
 * Nothing is kept between calls.
 */
#include "output/target.h"

#include <algorithm>
#include <cctype>
#include <array>
#include <utility>

namespace tessellum {

namespace {

// Reads three characters unchecked, so the caller tests the length first, as WantedDirectory does
// with its `size() > 3`.
bool StartsWithDrive(const std::string& text) {
  char c = text[0];
  bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  return letter && text[1] == ':' && text[2] == '\\';
}

// The path a directory field's text stands for: a longer text without a drive or a share lies
// below the program directory, joined as it stands.
std::string WantedDirectory(const std::string& text, const std::string& programDirectory) {
  // Texts of up to three characters, such as "C:\", are passed on unchanged.
  const bool belowProgram = text.size() > 3 && !StartsWithDrive(text) && !text.starts_with("\\\\");
  return belowProgram ? programDirectory + text : text;
}

}  // namespace

const char* SaveFormatExtension(int saveFormat) {
  switch (saveFormat) {
    case 2: return ".jpg";
    case 3: return ".png";
    case 4: return ".tif";
    default: return ".bmp";
  }
}

std::string ExtensionOf(const std::string& name) {
  const std::size_t dot = name.find_last_of('.');
  const std::size_t separator = name.find_last_of("\\:");
  // A dot before the last separator belongs to a folder: "C:\my.dir\shot" has no extension.
  if (dot == std::string::npos || (separator != std::string::npos && dot < separator)) return {};
  return name.substr(dot);
}

bool IsRecognisedExtension(const std::string& extension) { return SaveFormatOfExtension(extension) != 0; }

int SaveFormatOfExtension(const std::string& extension) {
  std::string lower = extension;
  // Only A to Z are folded, so the result doesn't depend on the locale.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  struct Known {
    const char* extension;
    int saveFormat;
  };
  constexpr std::array<Known, 6> kRecognised = {
      {{".bmp", 1}, {".jpg", 2}, {".jpeg", 2}, {".png", 3}, {".tif", 4}, {".tiff", 4}}};
  for (const Known& known : kRecognised) {
    if (lower == known.extension) return known.saveFormat;
  }
  // 0 marks "not recognised" for IsRecognisedExtension and ChosenSaveFormat, so no format in the
  // table may use it.
  return 0;
}

int ChosenSaveFormat(const std::string& fileName, int filterIndex) {
  const int typed = SaveFormatOfExtension(ExtensionOf(fileName));
  return typed != 0 ? typed : filterIndex;
}

std::string TargetPath(const std::string& stem, int saveFormat) {
  const std::string extension = ExtensionOf(stem);
  // "shot.jpeg" saved as format 3 becomes "shot.png", while "shot.v2" as format 2 becomes
  // "shot.v2.jpg".
  const std::string name = IsRecognisedExtension(extension) ? stem.substr(0, stem.size() - extension.size()) : stem;
  return name + SaveFormatExtension(saveFormat);
}

bool MakeDirectoryLevels(const std::string& path, FileSystem& files) {
  // Trailing backslashes are dropped so that the last level isn't visited twice; one after a colon
  // stays, because "C:\" is the root and "C:" is not.
  std::string whole = path;
  while (whole.size() > 1 && whole.back() == '\\' && whole[whole.size() - 2] != ':') whole.pop_back();
  // Levels start below a drive's root or a share ("\\server\share"), which cannot be made.
  std::size_t first = 0;
  if (whole.starts_with("\\\\")) {
    const std::size_t share = whole.find('\\', 2);
    first = share == std::string::npos ? std::string::npos : whole.find('\\', share + 1);
    // A bare server or share has no level below it to make, so all that counts is whether it
    // exists.
    if (first == std::string::npos) return files.DirectoryExists(whole);
    ++first;
  } else if (whole.size() >= 3 && whole[1] == ':' && whole[2] == '\\') {
    first = 3;
  } else if (whole.starts_with("\\")) {
    first = 1;
  }
  // For "C:\a\b" the search starts at 3 and visits "C:\a", then the whole path once no backslash
  // is left. Parents come before children, and a failure leaves the levels already made in place.
  for (std::size_t end = whole.find('\\', first);; end = whole.find('\\', end + 1)) {
    const std::string level = whole.substr(0, end);
    if (!files.DirectoryExists(level) && !files.MakeDirectory(level)) return false;
    if (end == std::string::npos) return true;
  }
}

UsedDirectory UsableDirectory(const std::string& text, FileSystem& files) {
  const std::string programDirectory = files.ProgramDirectory();
  if (text.empty()) return {programDirectory};
  // The text as typed is tried before the program directory is put in front. ExistingDirectory
  // keeps the same order, so that both settle on the same folder.
  if (files.DirectoryExists(text)) return {text};
  const std::string wanted = WantedDirectory(text, programDirectory);
  if (MakeDirectoryLevels(wanted, files)) return {wanted};
  return {programDirectory, true};
}

std::string ExistingDirectory(const std::string& text, FileSystem& files) {
  if (text.empty()) return files.ProgramDirectory();
  if (files.DirectoryExists(text)) return text;
  const std::string wanted = WantedDirectory(text, files.ProgramDirectory());
  return files.DirectoryExists(wanted) ? wanted : std::string();
}

std::string NumberedPath(const std::string& stem, int n, const std::string& extension) {
  return stem + "(" + std::to_string(n) + ")" + extension;
}

bool SamePath(const std::string& a, const std::string& b) {
  // The four-iterator form makes texts of different length unequal. `unsigned char` matters:
  // std::tolower is undefined for negative values. Only the text is compared, nothing is resolved
  // on disk.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
    return std::tolower(x) == std::tolower(y);
  });
}

SaveTarget DecideSaveTarget(WorkMode mode, bool rename, const std::string& name, const std::string& extension,
                            const std::function<bool(const std::string&)>& taken) {
  const std::string path = name + extension;
  switch (mode) {
    case WorkMode::kManual:
      // A name still being written is asked about as the file it is about to be.
      return {taken(path) ? SaveTarget::kAskRewrite : SaveTarget::kPath, path};
    case WorkMode::kAutosave:
    case WorkMode::kSeries:
      // Without `rename` the callback isn't even asked. With it, if "shot.png" and "shot(1).png"
      // are taken, the loop gives "shot(2).png"; the lowest free number wins.
      if (!rename || !taken(path)) return {SaveTarget::kPath, path};
      for (int n = 1; n <= kMaxNumberedName; ++n) {
        std::string numbered = NumberedPath(name, n, extension);
        if (!taken(numbered)) return {SaveTarget::kPath, std::move(numbered)};
      }
      return {SaveTarget::kAllNamesTaken, {}};
    default:
      return {SaveTarget::kDropped, {}};
  }
}

}  // namespace tessellum
