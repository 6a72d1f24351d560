#include "output/target.h"

#include <algorithm>
#include <array>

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

std::string ExtensionOf(const std::string& name) {
  const std::size_t dot = name.find_last_of('.');
  const std::size_t separator = name.find_last_of("\\:");
  if (dot == std::string::npos || (separator != std::string::npos && dot < separator)) return {};
  return name.substr(dot);
}

bool IsRecognisedExtension(const std::string& extension) {
  std::string lower = extension;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  constexpr std::array<const char*, 6> kRecognised = {".bmp", ".jpg", ".jpeg", ".png", ".tif", ".tiff"};
  return std::find(kRecognised.begin(), kRecognised.end(), lower) != kRecognised.end();
}

std::string TargetPath(const std::string& stem, int saveFormat) {
  const std::string extension = ExtensionOf(stem);
  const std::string name = IsRecognisedExtension(extension) ? stem.substr(0, stem.size() - extension.size()) : stem;
  return name + SaveFormatExtension(saveFormat);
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
