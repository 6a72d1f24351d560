// The shot as a notice's large icon: scaled to fit a square, its margins transparent.
#pragma once

#include <windows.h>

#include "image/image.h"

namespace tessellum {

// An icon of `size` pixels square showing `shot` whole; null when GDI cannot make one. The caller
// destroys it.
HICON ShotPicture(const Image& shot, int size);

}  // namespace tessellum
