// A picture file read back through the system's imaging codecs (BMP, PNG, JPEG, TIFF and whatever
// else the system reads), as the recent shots copy one to the clipboard.
#pragma once

#include <optional>
#include <string>

#include "image/image.h"

namespace tessellum {

// The file's first frame as a 32-bit picture; nothing when it is gone, locked or no picture the
// system can read.
std::optional<Image> ReadPictureFile(const std::wstring& path);

}  // namespace tessellum
