// A picture opened for editing, from a file or the clipboard: what may be wrong with one, how big
// one may be, and the reading of the packed DIB that the clipboard holds.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "image/image.h"

namespace tessellum {

// The editor's canvas and the writers take at most this many pixels on a side.
inline constexpr int kLargestPictureSide = 16384;

enum class PictureProblem {
  kNone,
  kMissing,     // no file at the path
  kUnreadable,  // held by another program, or no access
  kNotAPicture, // no format the system decodes, or damaged or cut short
  kTooBig,      // over kLargestPictureSide on a side, or more than the memory holds
};

// A 32-bit, opaque image of `width` by `height`, or kTooBig when the size is over the limit or
// the memory is not there.
std::optional<Image> AllocatePicture(int width, int height, PictureProblem& problem);

// Straight alpha (the fourth byte of each pixel) laid over white, then opaque: what shows through
// a transparent picture on a white page, rather than whatever colour its clear pixels hold.
void FlattenOverWhite(Image& picture);

// A packed DIB (info header, masks, colour table, rows) as a 32-bit opaque image. Reads the
// 40-byte header and its V4/V5 extensions; 1, 4, 8, 16, 24 and 32 bits; BI_RGB and BI_BITFIELDS;
// bottom-up and top-down. A 32-bit DIB's fourth byte counts as alpha only when the header
// declares an alpha mask and the picture has a pixel that is not fully clear (a writer that
// leaves the byte 0 means no alpha); then the picture is laid over white.
std::optional<Image> PictureOfPackedDib(std::span<const std::uint8_t> dib, PictureProblem& problem);

}  // namespace tessellum
