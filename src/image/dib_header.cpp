#include "image/dib_header.h"

#include "image/byte_order.h"

namespace tessellum {

namespace {

constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::int32_t kPixelsPerMetre = 3780;  // 96 dots per inch

// Depths of 8 bits and less index a colour table of 2^depth entries.
std::uint32_t ColourTableEntries(const Image& image) {
  return image.BitsPerPixel() <= 8 ? 1u << image.BitsPerPixel() : 0;
}

}  // namespace

std::vector<std::uint8_t> DibHeader(const Image& image) {
  const std::uint32_t colours = ColourTableEntries(image);
  const auto imageSize = static_cast<std::uint32_t>(image.SizeInBytes());

  std::vector<std::uint8_t> out;
  out.reserve(kInfoHeaderSize + colours * 4);
  PutLe32(out, kInfoHeaderSize);
  PutLe32(out, static_cast<std::uint32_t>(image.Width()));
  PutLe32(out, static_cast<std::uint32_t>(image.Height()));  // positive: rows bottom-up
  PutLe16(out, 1);                                           // planes
  PutLe16(out, static_cast<std::uint32_t>(image.BitsPerPixel()));
  PutLe32(out, 0);  // BI_RGB: 16-bit pixels are 5-5-5
  PutLe32(out, imageSize);
  PutLe32(out, kPixelsPerMetre);
  PutLe32(out, kPixelsPerMetre);
  PutLe32(out, colours);
  PutLe32(out, 0);  // all colours important

  // Entries missing from a short palette are black; a palette display fills all of them.
  const auto& palette = image.Palette();
  for (std::uint32_t i = 0; i < colours; ++i) {
    PaletteEntry entry = i < palette.size() ? palette[i] : PaletteEntry{};
    out.push_back(entry.blue);
    out.push_back(entry.green);
    out.push_back(entry.red);
    out.push_back(0);
  }
  return out;
}

}  // namespace tessellum
