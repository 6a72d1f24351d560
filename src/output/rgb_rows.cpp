#include "output/rgb_rows.h"

#if defined(__x86_64__) || defined(__i386__)
#include <tmmintrin.h>
#define TESSELLUM_SSSE3 1
#endif

namespace tessellum {

namespace {

#if defined(TESSELLUM_SSSE3)

// With SSSE3 one byte shuffle reorders four pixels at a time, which matters because this runs over
// every pixel of a screen on each save. Each step loads and stores 16 bytes of which it means 12,
// so it stops while two whole pixels are still left for the plain loop. Returns the pixels done.
__attribute__((target("ssse3"))) int ShufflePixels(const std::uint8_t* in, std::uint8_t* out, int width,
                                                   int pixelBytes) {
  const __m128i order = pixelBytes == 4
                            ? _mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1)
                            : _mm_setr_epi8(2, 1, 0, 5, 4, 3, 8, 7, 6, 11, 10, 9, -1, -1, -1, -1);
  int x = 0;
  for (; x + 6 <= width; x += 4, in += 4 * pixelBytes, out += 12) {
    const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_shuffle_epi8(pixels, order));
  }
  return x;
}

const bool kHasSsse3 = __builtin_cpu_supports("ssse3");

#endif

// 24- and 32-bit pixels: blue, green, red (and an unused byte) become red, green, blue.
void FromBgr(const std::uint8_t* in, std::uint8_t* out, int width, int pixelBytes) {
  int x = 0;
#if defined(TESSELLUM_SSSE3)
  if (kHasSsse3) x = ShufflePixels(in, out, width, pixelBytes);
#endif
  in += x * pixelBytes;
  out += 3 * x;
  for (; x < width; ++x, in += pixelBytes, out += 3) {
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
    case 32: FromBgr(in, out, image.Width(), 4); break;
    case 24: FromBgr(in, out, image.Width(), 3); break;
    case 16: From555(in, out, image.Width()); break;
    default: FromPalette(image, in, out); break;
  }
}

}  // namespace tessellum
