// A picture file read for editing through the system's own decoders (the Windows Imaging
// Component: BMP, JPEG, PNG, TIFF, GIF and whatever codecs the system has), as a 32-bit opaque
// image, or what kept it from being read.
#pragma once

#include <optional>
#include <string>

#include "image/image.h"
#include "image/opened_picture.h"

namespace tessellum {

// The file is read whole first, shared for reading only (a file another program is still
// writing is "held"), then decoded from memory: its first frame, transparency laid over white.
std::optional<Image> ReadPictureFile(const std::string& path, PictureProblem& problem);

}  // namespace tessellum
