// Where a shot is written: the directory actually used, the file's extension, and the numbered
// names that stand in for a taken one.
#pragma once

#include <functional>
#include <string>

#include "output/files.h"
#include "settings/work_mode.h"

namespace tessellum {

// The numbered names run from stem(1) to stem(99999).
inline constexpr int kMaxNumberedName = 99999;

// SaveFormat: 1 BMP ".bmp", 2 JPEG ".jpg", 3 PNG ".png", 4 TIFF ".tif"; any other gives ".bmp".
const char* SaveFormatExtension(int saveFormat);

// The text from the last "." that follows the last "\" or ":" of the name, the dot included;
// empty when there is none.
std::string ExtensionOf(const std::string& name);

// ".bmp", ".jpg", ".jpeg", ".png", ".tif" and ".tiff", in any letter case.
bool IsRecognisedExtension(const std::string& extension);

// The SaveFormat a recognised extension stands for (".jpeg" is JPEG, ".tiff" TIFF); 0 for any other.
int SaveFormatOfExtension(const std::string& extension);

// The format a name from the save dialog is written in: a recognised extension typed with the name
// chooses its format, as in the system's own programs; any other name keeps the type chosen in
// the list (`filterIndex`, a SaveFormat).
int ChosenSaveFormat(const std::string& fileName, int filterIndex);

// The first path a save tries: the stem less a recognised extension (any other extension stays
// part of the name), then the extension of the format.
std::string TargetPath(const std::string& stem, int saveFormat);

// Makes every missing level of a directory path, from the first below its drive or share.
bool MakeDirectoryLevels(const std::string& path, FileSystem& files);

// The directory to write into for the text of a directory field.
struct UsedDirectory {
  std::string path;  // never empty
  // The field names a directory that cannot be used or made: the program directory stands in.
  bool fellBack = false;
};

// An empty text gives the program directory; a missing directory is made, every missing level of
// it; one that still cannot be used gives the program directory as a fallback.
UsedDirectory UsableDirectory(const std::string& text, FileSystem& files);

// The directory the text of a directory field stands for, as UsableDirectory finds it, when it
// exists; empty otherwise. Makes nothing.
std::string ExistingDirectory(const std::string& text, FileSystem& files);

// The n-th numbered name of a taken one: stem + "(" + n + ")" + extension.
std::string NumberedPath(const std::string& stem, int n, const std::string& extension);

// Whether two names or paths name the same file: Windows' names are blind to letter case.
bool SamePath(const std::string& a, const std::string& b);

// Where a save attempt goes, decided before anything is asked or handed to the writer.
struct SaveTarget {
  enum Outcome {
    kPath,           // `path` is written
    kAskRewrite,     // the manual save's name is taken: the user decides whether `path` is replaced
    kAllNamesTaken,  // every numbered name is taken as well
    kDropped,        // work mode 3 writes no file
  } outcome;
  std::string path;
};

// The target of `name` + `extension` in `mode`. `rename`: a taken name in an automatic mode gives
// way to a numbered one; without it, the automatic modes replace a file of the name, as the
// setting's label says. `taken`: a file of the path exists, or a shot is still being written to it.
SaveTarget DecideSaveTarget(WorkMode mode, bool rename, const std::string& name, const std::string& extension,
                            const std::function<bool(const std::string&)>& taken);

}  // namespace tessellum
