#include "output/rgb_rows.h"

#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <tmmintrin.h>
#define TESSELLUM_SSSE3 1
#endif

namespace tessellum {

namespace {

// 32-bit pixels: four blue-green-red-unused pixels become twelve bytes at a time, by whole words,
// because this conversion runs over every pixel of a screen on each save.
void FromBgrxWords(const std::uint8_t* in, std::uint8_t* out, int width) {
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

#if defined(TESSELLUM_SSSE3)

// With SSSE3 one byte shuffle reorders four pixels at a time. Each step stores 16 bytes of which
// it means 12, so it stops while two whole pixels are still left for the plain loop.
__attribute__((target("ssse3"))) int FromBgrxShuffled(const std::uint8_t* in, std::uint8_t* out, int width) {
  const __m128i order = _mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1);
  int x = 0;
  for (; x + 6 <= width; x += 4, in += 16, out += 12) {
    const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_shuffle_epi8(pixels, order));
  }
  return x;
}

__attribute__((target("ssse3"))) int FromBgrShuffled(const std::uint8_t* in, std::uint8_t* out, int width) {
  const __m128i order = _mm_setr_epi8(2, 1, 0, 5, 4, 3, 8, 7, 6, 11, 10, 9, -1, -1, -1, -1);
  int x = 0;
  for (; x + 6 <= width; x += 4, in += 12, out += 12) {
    const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_shuffle_epi8(pixels, order));
  }
  return x;
}

const bool kHasSsse3 = __builtin_cpu_supports("ssse3");

#endif

void FromBgrx(const std::uint8_t* in, std::uint8_t* out, int width) {
#if defined(TESSELLUM_SSSE3)
  if (kHasSsse3) {
    const int done = FromBgrxShuffled(in, out, width);
    in += 4 * done, out += 3 * done, width -= done;
  }
#endif
  FromBgrxWords(in, out, width);
}

void FromBgr(const std::uint8_t* in, std::uint8_t* out, int width) {
#if defined(TESSELLUM_SSSE3)
  if (kHasSsse3) {
    const int done = FromBgrShuffled(in, out, width);
    in += 3 * done, out += 3 * done, width -= done;
  }
#endif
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
