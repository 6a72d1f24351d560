#include "capture/win32/dib.h"

#include <memory>

namespace tessellum {

namespace {

struct BitmapInfoWithColours {
  BITMAPINFOHEADER header;
  RGBQUAD colours[256];
};

}  // namespace

Image NewDibImage(int width, int height, int bitsPerPixel, std::vector<PaletteEntry> palette) {
  BitmapInfoWithColours info{};
  info.header.biSize = sizeof info.header;
  info.header.biWidth = width;
  info.header.biHeight = height;  // bottom-up
  info.header.biPlanes = 1;
  info.header.biBitCount = static_cast<WORD>(bitsPerPixel);
  info.header.biCompression = BI_RGB;
  for (size_t i = 0; i < palette.size() && i < 256; ++i) {
    info.colours[i] = {palette[i].blue, palette[i].green, palette[i].red, 0};
  }
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS,
                                    &bits, nullptr, 0);
  if (!bitmap || !bits) {
    if (bitmap) DeleteObject(bitmap);
    return Image();
  }
  Image image = Image::Adopt(width, height, bitsPerPixel,
                             std::make_unique<DibSectionPixels>(bitmap, bits));
  image.SetPalette(std::move(palette));
  return image;
}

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
