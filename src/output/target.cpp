#include "output/target.h"

namespace tessellum {

namespace {

bool StartsWithDrive(const std::string& text) {
  char c = text[0];
  bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  return letter && text[1] == ':' && text[2] == '\\';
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

std::string CheckDirExists(const std::string& text, FileSystem& files) {
  const std::string programDirectory = files.ProgramDirectory();
  if (text.empty()) return programDirectory;
  if (files.DirectoryExists(text)) return text;
  if (text.size() > 3 && StartsWithDrive(text)) {
    return files.MakeDirectory(text) ? text : programDirectory;
  }
  if (text.size() > 3) {
    // A longer text without a drive lies below the program directory, joined as it stands.
    std::string below = programDirectory + text;
    return files.MakeDirectory(below) ? below : programDirectory;
  }
  return files.MakeDirectory(text) ? text : programDirectory;
}

std::string NumberedPath(const std::string& stem, int n, const std::string& extension) {
  return stem + "(" + std::to_string(n) + ")" + extension;
}

}  // namespace tessellum
