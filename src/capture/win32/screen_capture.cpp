#include "capture/win32/screen_capture.h"

#include <memory>

namespace tessellum {

namespace {

// Depths a DIB section can have; an unusual display depth is copied as 32 bits.
int DibDepthFor(int displayBits) {
  switch (displayBits) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
      return displayBits;
    default:
      return 32;
  }
}

struct BitmapInfoWithColours {
  BITMAPINFOHEADER header;
  RGBQUAD colours[256];
};

void DrawCursor(HDC target, const Rect& rect) {
  ScreenCursor cursor = GetScreenCursor();
  if (!cursor.cursor) return;
  ICONINFO info{};
  if (!GetIconInfo(cursor.cursor, &info)) return;
  // The cursor belongs to the system; only the bitmaps that came with its information are ours.
  if (info.hbmMask) DeleteObject(info.hbmMask);
  if (info.hbmColor) DeleteObject(info.hbmColor);
  int x = cursor.position.x - rect.left - static_cast<int>(info.xHotspot);
  int y = cursor.position.y - rect.top - static_cast<int>(info.yHotspot);
  DrawIconEx(target, x, y, cursor.cursor, 0, 0, 0, nullptr, DI_NORMAL);
}

}  // namespace

ScreenCursor GetScreenCursor() {
  ScreenCursor result;
  if (!GetCursorPos(&result.position)) return {};
  HWND window = WindowFromPoint(result.position);
  if (!window || !IsWindow(window)) return result;
  DWORD owner = GetWindowThreadProcessId(window, nullptr);
  DWORD self = GetCurrentThreadId();
  if (owner == self) {
    result.cursor = GetCursor();
  } else if (AttachThreadInput(self, owner, TRUE)) {
    // Attached, GetCursor answers with the cursor the other thread shows; detach at once.
    result.cursor = GetCursor();
    AttachThreadInput(self, owner, FALSE);
  }
  return result;
}

std::vector<PaletteEntry> SystemPaletteEntries() {
  HWND focus = GetFocus();
  HDC dc = GetDC(focus);
  std::vector<PaletteEntry> entries;
  if (!dc) return entries;
  int count = GetDeviceCaps(dc, SIZEPALETTE);
  if (count > 0) {
    std::vector<PALETTEENTRY> system(static_cast<size_t>(count));
    UINT read = GetSystemPaletteEntries(dc, 0, static_cast<UINT>(count), system.data());
    for (UINT i = 0; i < read; ++i) {
      entries.push_back({system[i].peRed, system[i].peGreen, system[i].peBlue});
    }
  }
  ReleaseDC(focus, dc);
  return entries;
}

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

bool GdiScreen::CaptureScreenRect(const Rect& rect, bool captureLayered, bool withCursor,
                                  Image& target) {
  const int width = rect.Width();
  const int height = rect.Height();
  if (width <= 0 || height <= 0) return false;

  HDC display = CreateDCW(L"DISPLAY", nullptr, nullptr, nullptr);
  if (!display) return false;
  HDC memory = CreateCompatibleDC(display);
  const int depth = DibDepthFor(GetDeviceCaps(display, BITSPIXEL) * GetDeviceCaps(display, PLANES));
  std::vector<PaletteEntry> palette = depth <= 8 ? SystemPaletteEntries() : std::vector<PaletteEntry>{};

  // A DIB section in the display's depth: the block transfer lands in memory the core reads
  // directly, so the pixels are copied once, from the screen.
  Image image = memory ? NewDibImage(width, height, depth, std::move(palette)) : Image();
  const bool ok = !image.Empty();
  if (ok) {
    HGDIOBJ previous =
        SelectObject(memory, static_cast<DibSectionPixels*>(image.Storage())->Bitmap());
    // A failed transfer is not detected; the image then shows what the bitmap held.
    BitBlt(memory, 0, 0, width, height, display, rect.left, rect.top,
           SRCCOPY | (captureLayered ? CAPTUREBLT : 0));
    if (withCursor) DrawCursor(memory, rect);
    GdiFlush();
    SelectObject(memory, previous);
  }
  if (memory) DeleteDC(memory);
  DeleteDC(display);
  if (!ok) return false;

  target = std::move(image);
  return true;
}

Rect GdiScreen::PrimaryScreenRect() {
  return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

}  // namespace tessellum
