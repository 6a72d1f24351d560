// The screenshot image as GDI takes it: its pixels in a DIB section that GDI can draw into, and the
// image drawn into a rectangle of a device context straight from its own pixels, its header that
// of a packed DIB (image/dib_header.h).
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "image/dib_header.h"
#include "image/image.h"
#include "capture/screen.h"

namespace tessellum {

// Pixel memory that GDI can draw into and the core can read: a DIB section.
class DibSectionPixels : public PixelStorage {
 public:
  DibSectionPixels(HBITMAP bitmap, void* bits) : bitmap_(bitmap), bits_(static_cast<std::uint8_t*>(bits)) {}
  ~DibSectionPixels() override { DeleteObject(bitmap_); }
  DibSectionPixels(const DibSectionPixels&) = delete;
  DibSectionPixels& operator=(const DibSectionPixels&) = delete;

  std::uint8_t* Data() override { return bits_; }
  HBITMAP Bitmap() const { return bitmap_; }

 private:
  HBITMAP bitmap_;
  std::uint8_t* bits_;
};

// An image whose pixels live in a new DIB section, so that GDI can draw on it; empty
// when the section could not be made.
Image NewDibImage(int width, int height, int bitsPerPixel, std::vector<PaletteEntry> palette);

// Draws the image into `target`: pixel for pixel at its own size, halftoned when scaled.
void DrawImage(HDC dc, const Image& image, const Rect& target);

}  // namespace tessellum
