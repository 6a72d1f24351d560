#include "output/rgb_rows.h"

#include <cstring>

namespace tessellum {

namespace {

// 32-bit pixels: four blue-green-red-unused pixels become twelve bytes at a time, by whole words,
// because this conversion runs over every pixel of a screen on each save.
void FromBgrx(const std::uint8_t* in, std::uint8_t* out, int width) {
  int x = 0;
  for (; x + 4 <= width; x += 4, in += 16, out += 12) {
    std::uint32_t p[4];
    std::memcpy(p, in, 16);
    // Byte-swapped, a little-endian pixel reads 0xBBGGRRxx; shifted down it is red, green, blue.
    std::uint32_t v0 = __builtin_bswap32(p[0]) >> 8;
    std::uint32_t v1 = __builtin_bswap32(p[1]) >> 8;
    std::uint32_t v2 = __builtin_bswap32(p[2]) >> 8;
    std::uint32_t v3 = __builtin_bswap32(p[3]) >> 8;
    std::uint32_t words[3] = {v0 | v1 << 24, v1 >> 8 | v2 << 16, v2 >> 16 | v3 << 8};
    std::memcpy(out, words, 12);
  }
  for (; x < width; ++x, in += 4, out += 3) {
    out[0] = in[2];
    out[1] = in[1];
    out[2] = in[0];
  }
}

void FromBgr(const std::uint8_t* in, std::uint8_t* out, int width) {
  for (int x = 0; x < width; ++x, in += 3, out += 3) {
    out[0] = in[2];
    out[1] = in[1];
    out[2] = in[0];
  }
}

std::uint8_t Spread5(unsigned level) { return static_cast<std::uint8_t>(level << 3 | level >> 2); }

void From555(const std::uint8_t* in, std::uint8_t* out, int width) {
  for (int x = 0; x < width; ++x, in += 2, out += 3) {
    unsigned pixel = in[0] | in[1] << 8;
    out[0] = Spread5(pixel >> 10 & 31);
    out[1] = Spread5(pixel >> 5 & 31);
    out[2] = Spread5(pixel & 31);
  }
}

// Indices packed most significant bits first, as in BMP rows.
void FromPalette(const Image& image, const std::uint8_t* in, std::uint8_t* out) {
  const int depth = image.BitsPerPixel();
  const unsigned mask = (1u << depth) - 1;
  const auto& palette = image.Palette();
  for (int x = 0; x < image.Width(); ++x, out += 3) {
    const int bit = x * depth;
    const unsigned index = in[bit / 8] >> (8 - depth - bit % 8) & mask;
    PaletteEntry entry = index < palette.size() ? palette[index] : PaletteEntry{};
    out[0] = entry.red;
    out[1] = entry.green;
    out[2] = entry.blue;
  }
}

}  // namespace

void RgbRow(const Image& image, int y, std::uint8_t* out) {
  const std::uint8_t* in = image.Row(y);
  switch (image.BitsPerPixel()) {
    case 32: FromBgrx(in, out, image.Width()); break;
    case 24: FromBgr(in, out, image.Width()); break;
    case 16: From555(in, out, image.Width()); break;
    default: FromPalette(image, in, out); break;
  }
}

}  // namespace tessellum
