#include "capture/win32/clipboard.h"

#include <cstring>
#include <vector>

#include "capture/win32/dib.h"

namespace tessellum {

namespace {

// Clipboard viewers and managers open the clipboard after every change to read what came: the
// copy waits for them up to about half a second, then gives up rather than hang the interface.
constexpr int kOpenAttempts = 10;
constexpr DWORD kWaitBetweenAttemptsMs = 50;

bool OpenClipboardBriefly(HWND owner) {
  for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
    if (attempt > 0) Sleep(kWaitBetweenAttemptsMs);
    if (OpenClipboard(owner)) return true;
  }
  return false;
}

HGLOBAL PackedDib(const Image& image) {
  const std::vector<std::uint8_t> header = DibHeader(image);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, header.size() + image.SizeInBytes());
  if (!memory) return nullptr;
  auto* bytes = static_cast<std::uint8_t*>(GlobalLock(memory));
  if (!bytes) {
    GlobalFree(memory);
    return nullptr;
  }
  std::memcpy(bytes, header.data(), header.size());
  std::memcpy(bytes + header.size(), image.Bits().data(), image.SizeInBytes());
  GlobalUnlock(memory);
  return memory;
}

HPALETTE MakePalette(const std::vector<PaletteEntry>& entries) {
  std::vector<std::uint8_t> storage(sizeof(LOGPALETTE) + entries.size() * sizeof(PALETTEENTRY));
  auto* palette = reinterpret_cast<LOGPALETTE*>(storage.data());
  palette->palVersion = 0x300;
  palette->palNumEntries = static_cast<WORD>(entries.size());
  for (size_t i = 0; i < entries.size(); ++i) {
    palette->palPalEntry[i] = {entries[i].red, entries[i].green, entries[i].blue, 0};
  }
  return CreatePalette(palette);
}

}  // namespace

bool CopyImageToClipboard(HWND owner, const Image& image) {
  if (image.Empty()) return false;
  HGLOBAL dib = PackedDib(image);
  HPALETTE palette = image.Palette().empty() ? nullptr : MakePalette(image.Palette());
  bool copied = dib && (palette || image.Palette().empty()) && OpenClipboardBriefly(owner);
  if (copied) {
    copied = EmptyClipboard() && SetClipboardData(CF_DIB, dib);
    // What the clipboard took is the system's from now on.
    if (copied) dib = nullptr;
    if (copied && palette) {
      copied = SetClipboardData(CF_PALETTE, palette) != nullptr;
      if (copied) palette = nullptr;
    }
    CloseClipboard();
  }
  if (dib) GlobalFree(dib);
  if (palette) DeleteObject(palette);
  return copied;
}

}  // namespace tessellum
