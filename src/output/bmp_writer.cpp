#include "output/bmp_writer.h"

namespace tessellum {

namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::int32_t kPixelsPerMetre = 3780;  // 96 dots per inch

void Put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

// Depths of 8 bits and less index a colour table of 2^depth entries.
std::uint32_t ColourTableEntries(const Image& image) {
  return image.BitsPerPixel() <= 8 ? 1u << image.BitsPerPixel() : 0;
}

}  // namespace

std::vector<std::uint8_t> BmpHeaders(const Image& image) {
  const std::uint32_t colours = ColourTableEntries(image);
  const std::uint32_t pixelOffset = kFileHeaderSize + kInfoHeaderSize + colours * 4;
  const auto imageSize = static_cast<std::uint32_t>(image.SizeInBytes());

  std::vector<std::uint8_t> out;
  out.reserve(pixelOffset);
  out.push_back('B');
  out.push_back('M');
  Put32(out, pixelOffset + imageSize);
  Put32(out, 0);  // reserved
  Put32(out, pixelOffset);

  Put32(out, kInfoHeaderSize);
  Put32(out, static_cast<std::uint32_t>(image.Width()));
  Put32(out, static_cast<std::uint32_t>(image.Height()));  // positive: rows bottom-up
  Put16(out, 1);                                           // planes
  Put16(out, static_cast<std::uint32_t>(image.BitsPerPixel()));
  Put32(out, 0);  // BI_RGB: 16-bit pixels are 5-5-5
  Put32(out, imageSize);
  Put32(out, kPixelsPerMetre);
  Put32(out, kPixelsPerMetre);
  Put32(out, colours);
  Put32(out, 0);  // all colours important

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

bool WriteBmp(const Image& image, ByteSink& sink) {
  if (image.Empty()) return false;
  return sink.Write(BmpHeaders(image)) && sink.Write(image.Bits());
}

}  // namespace tessellum
