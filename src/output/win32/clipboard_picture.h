// The picture the clipboard holds, read for editing: CF_DIB, CF_DIBV5 or CF_BITMAP, whichever the
// program that put it there gave first.
#pragma once

#include <windows.h>

#include <optional>

#include "image/image.h"
#include "image/opened_picture.h"

namespace tessellum {

// Whether the clipboard holds a picture in one of the formats read here (without opening it).
bool ClipboardHoldsPicture();

// The clipboard's picture as a 32-bit opaque image (alpha laid over white when the picture plainly
// has it, see PictureOfPackedDib). A clipboard that another program keeps open is tried again for
// about a second. Nothing when it cannot be read; `problem`, when given, says why: kUnreadable for
// a clipboard held all that time, kNotAPicture for none there or one that cannot be read, kTooBig.
std::optional<Image> ReadClipboardPicture(HWND owner, PictureProblem* problem = nullptr);

}  // namespace tessellum
