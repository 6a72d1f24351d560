/*
 * Draws the shot into a 32-bit square bitmap, sets the alpha of each pixel by hand and makes an
 * icon of the result. The bitmaps and the device context are released here; only the icon passes
 * to the caller.
 */
#include "notify/win32/shot_picture.h"

#include <algorithm>
#include <cstdint>

#include "capture/win32/dib.h"

namespace tessellum {

HICON ShotPicture(const Image& shot, int size) {
  if (shot.Empty() || size <= 0) return nullptr;
  // The whole shot, its longer side across the square, centred.
  const int longer = std::max(shot.Width(), shot.Height());
  // A 1920 x 1080 shot at size 64 becomes 64 x 36, with its top at (64 - 36) / 2 = 14. A very flat
  // shot, 4000 x 10, would round to height 0, so at least one pixel is kept.
  const int width = std::max(1, shot.Width() * size / longer);
  const int height = std::max(1, shot.Height() * size / longer);
  const Rect target{(size - width) / 2, (size - height) / 2, (size - width) / 2 + width, (size - height) / 2 + height};

  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = size;
  info.bmiHeader.biHeight = -size;  // top-down, so that row y is y
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP colour = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!colour) return nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, colour);
  DrawImage(dc, shot, target);
  // The bitmap must be out of the device context before the icon is made from it.
  SelectObject(dc, old);
  DeleteDC(dc);
  // GDI may batch its drawing; without the flush the loop could read pixels not yet drawn.
  GdiFlush();
  // GDI leaves alpha at zero: the picture opaque, the margins clear.
  auto* pixels = static_cast<std::uint32_t*>(bits);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const bool inside = x >= target.left && x < target.right && y >= target.top && y < target.bottom;
      std::uint32_t& pixel = pixels[y * size + x];
      pixel = inside ? (pixel | 0xFF000000u) : 0;
    }
  }
  HBITMAP mask = CreateBitmap(size, size, 1, 1, nullptr);
  ICONINFO icon{};
  icon.fIcon = TRUE;
  icon.hbmColor = colour;
  icon.hbmMask = mask;
  HICON made = mask ? CreateIconIndirect(&icon) : nullptr;
  // CreateIconIndirect copies both bitmaps, so they are deleted whether or not it succeeded.
  if (mask) DeleteObject(mask);
  DeleteObject(colour);
  return made;
}

}  // namespace tessellum
