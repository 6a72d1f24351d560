// The screen as GDI shows it: the one place where pixels are read from the display.
#pragma once

#include <windows.h>

#include <vector>

#include "capture/screen.h"

namespace tessellum {

// The cursor that the user sees, as the cursor information record holds it: the handle of the
// cursor that the window under the mouse shows (0 when it cannot be told) and the mouse position.
struct ScreenCursor {
  HCURSOR cursor = nullptr;
  POINT position{};
};
ScreenCursor GetScreenCursor();

// The system palette's entries; empty on a display without a palette.
std::vector<PaletteEntry> SystemPaletteEntries();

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

class GdiScreen : public Screen {
 public:
  bool CaptureScreenRect(const Rect& rect, bool captureLayered, bool withCursor,
                         Image& target) override;
  Rect PrimaryScreenRect() override;
};

}  // namespace tessellum
