/*
 * Turns a shot into what the clipboard takes: movable global blocks or a GDI palette. Both block
 * makers go through MovableBlock, which hands the block back still locked, so its caller may
 * change bytes in place and must then unlock it.
 */
#include "output/win32/clipboard_data.h"

#include <cstring>
#include <span>
#include <vector>

#include "capture/win32/dib.h"
#include "output/byte_sink.h"
#include "output/png_writer.h"

namespace tessellum {

namespace {

// Made while a program waits in its paste: the fastest level that still compresses.
constexpr int kPastePngLevel = 1;

// A movable block holding `parts` one after another; null when memory fails.
HGLOBAL MovableBlock(std::initializer_list<std::span<const std::uint8_t>> parts, std::uint8_t** bytes) {
  std::size_t size = 0;
  for (const auto& part : parts) size += part.size();
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
  if (!memory) return nullptr;
  *bytes = static_cast<std::uint8_t*>(GlobalLock(memory));
  if (!*bytes) {
    GlobalFree(memory);
    return nullptr;
  }
  std::size_t at = 0;
  for (const auto& part : parts) {
    // An empty part may have a null data pointer, which memcpy must not be given even for zero
    // bytes.
    if (!part.empty()) std::memcpy(*bytes + at, part.data(), part.size());
    at += part.size();
  }
  return memory;
}

}  // namespace

HGLOBAL PackedDib(const Image& image) {
  const std::vector<std::uint8_t> header = DibHeader(image);
  std::uint8_t* bytes = nullptr;
  HGLOBAL memory = MovableBlock({header, image.Bits()}, &bytes);
  if (!memory) return nullptr;
  if (image.BitsPerPixel() == 32) {
    std::uint8_t* rows = bytes + header.size();
    // Changes the block's copy only, never the shot: with two pixels, 8 bytes, offsets 3 and 7 are
    // set.
    for (std::size_t i = 3; i < image.SizeInBytes(); i += 4) rows[i] = 0xFF;
  }
  GlobalUnlock(memory);
  return memory;
}

HPALETTE ClipboardPalette(const Image& image) {
  const std::vector<PaletteEntry>& entries = image.Palette();
  // LOGPALETTE already holds one entry, so there is room to spare: 256 colours take 8 + 1024
  // bytes.
  std::vector<std::uint8_t> storage(sizeof(LOGPALETTE) + entries.size() * sizeof(PALETTEENTRY));
  auto* palette = reinterpret_cast<LOGPALETTE*>(storage.data());
  palette->palVersion = 0x300;
  palette->palNumEntries = static_cast<WORD>(entries.size());
  for (size_t i = 0; i < entries.size(); ++i) {
    palette->palPalEntry[i] = {entries[i].red, entries[i].green, entries[i].blue, 0};
  }
  return CreatePalette(palette);
}

HGLOBAL PngFile(const Image& image) {
  MemorySink file;
  // Encoded in full first, because the block's size must be known before it is allocated.
  if (!WritePng(image, kPastePngLevel, file)) return nullptr;
  std::uint8_t* bytes = nullptr;
  HGLOBAL memory = MovableBlock({file.Bytes()}, &bytes);
  if (memory) GlobalUnlock(memory);
  return memory;
}

}  // namespace tessellum
