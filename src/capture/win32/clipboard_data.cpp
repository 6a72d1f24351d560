#include "capture/win32/clipboard_data.h"

#include <cstring>
#include <vector>

#include "capture/win32/dib.h"

namespace tessellum {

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

HPALETTE ClipboardPalette(const Image& image) {
  const std::vector<PaletteEntry>& entries = image.Palette();
  std::vector<std::uint8_t> storage(sizeof(LOGPALETTE) + entries.size() * sizeof(PALETTEENTRY));
  auto* palette = reinterpret_cast<LOGPALETTE*>(storage.data());
  palette->palVersion = 0x300;
  palette->palNumEntries = static_cast<WORD>(entries.size());
  for (size_t i = 0; i < entries.size(); ++i) {
    palette->palPalEntry[i] = {entries[i].red, entries[i].green, entries[i].blue, 0};
  }
  return CreatePalette(palette);
}

}  // namespace tessellum
