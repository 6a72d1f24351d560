// The clipboard as a shot reaches it: a device-independent bitmap, with its palette when it has one.
#pragma once

#include <windows.h>

#include "capture/image.h"

namespace tessellum {

// Replaces the clipboard's contents by the image. Another program may hold the clipboard open for
// a moment; after a few short waits the copy gives up and returns false.
bool CopyImageToClipboard(HWND owner, const Image& image);

}  // namespace tessellum
