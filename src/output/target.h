// Where a shot is written: the directory actually used and the file's extension.
#pragma once

#include <string>

#include "output/files.h"

namespace tessellum {

// SaveFormat: 1 BMP, 2 JPEG, 3 PNG, 4 TIFF.
const char* SaveFormatExtension(int saveFormat);

// The directory to write into for the text of a directory field; never empty. A directory that
// cannot be used or created gives the program directory.
std::string CheckDirExists(const std::string& text, FileSystem& files);

// The n-th numbered name of a taken one: stem + "(" + n + ")" + extension.
std::string NumberedPath(const std::string& stem, int n, const std::string& extension);

}  // namespace tessellum
