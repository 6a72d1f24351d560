#include "capture/win32/dib.h"

namespace tessellum {

void DrawImage(HDC dc, const Image& image, const Rect& target) {
  if (image.Empty()) return;
  const std::vector<std::uint8_t> header = DibHeader(image);
  const auto* info = reinterpret_cast<const BITMAPINFO*>(header.data());
  const void* bits = image.Bits().data();
  if (target.Width() == image.Width() && target.Height() == image.Height()) {
    SetDIBitsToDevice(dc, target.left, target.top, static_cast<DWORD>(image.Width()),
                      static_cast<DWORD>(image.Height()), 0, 0, 0, static_cast<UINT>(image.Height()),
                      bits, info, DIB_RGB_COLORS);
    return;
  }
  SetStretchBltMode(dc, HALFTONE);
  SetBrushOrgEx(dc, 0, 0, nullptr);  // HALFTONE wants its brush origin set after the mode
  StretchDIBits(dc, target.left, target.top, target.Width(), target.Height(), 0, 0, image.Width(),
                image.Height(), bits, info, DIB_RGB_COLORS, SRCCOPY);
}

}  // namespace tessellum
