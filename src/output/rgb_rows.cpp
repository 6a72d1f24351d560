#include "output/rgb_rows.h"

#if defined(__x86_64__) || defined(__i386__)
#include <tmmintrin.h>
#define TESSELLUM_SSSE3 1
#endif

namespace tessellum {

namespace {

#if defined(TESSELLUM_SSSE3)

// With SSSE3 byte shuffles reorder whole groups of pixels, which matters because this runs over
// every pixel of a screen on each save.

// Sixteen 32-bit pixels (64 bytes) become 48 bytes: each quarter is shuffled down to its 12 bytes,
// and the four are shifted together into three whole stores. Each step also asks for the same
// place in the row read next: rows are read top first, which is downwards in memory, and the
// hardware's prefetcher does not follow that; reading the next row ahead makes this several times
// faster on a screen too large for the caches. Returns the pixels done.
__attribute__((target("ssse3"))) int ShuffleFromBgrx(const std::uint8_t* in, std::uint8_t* out, int width,
                                                     const std::uint8_t* next) {
  const __m128i order = _mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1);
  int x = 0;
  for (; x + 16 <= width; x += 16, in += 64, out += 48, next += 64) {
    _mm_prefetch(reinterpret_cast<const char*>(next), _MM_HINT_T0);
    const __m128i a = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in)), order);
    const __m128i b = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 16)), order);
    const __m128i c = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 32)), order);
    const __m128i d = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 48)), order);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_or_si128(a, _mm_slli_si128(b, 12)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 16), _mm_or_si128(_mm_srli_si128(b, 4), _mm_slli_si128(c, 8)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 32), _mm_or_si128(_mm_srli_si128(c, 8), _mm_slli_si128(d, 4)));
  }
  return x;
}

// Four pixels at a time. Each step loads and stores 16 bytes of which it means 12, so it stops
// while two whole pixels are still left for the plain loop. Returns the pixels done.
__attribute__((target("ssse3"))) int ShufflePixels(const std::uint8_t* in, std::uint8_t* out, int width,
                                                   int pixelBytes, const std::uint8_t* next) {
  const __m128i order = pixelBytes == 4
                            ? _mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1)
                            : _mm_setr_epi8(2, 1, 0, 5, 4, 3, 8, 7, 6, 11, 10, 9, -1, -1, -1, -1);
  int x = pixelBytes == 4 ? ShuffleFromBgrx(in, out, width, next) : 0;
  in += x * pixelBytes;
  out += 3 * x;
  for (; x + 6 <= width; x += 4, in += 4 * pixelBytes, out += 12) {
    const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_shuffle_epi8(pixels, order));
  }
  return x;
}

const bool kHasSsse3 = __builtin_cpu_supports("ssse3");

#endif

// 24- and 32-bit pixels: blue, green, red (and an unused byte) become red, green, blue. `next` is
// the row that will be read after this one, worth fetching into the cache meanwhile.
void FromBgr(const std::uint8_t* in, std::uint8_t* out, int width, int pixelBytes,
             [[maybe_unused]] const std::uint8_t* next) {
  int x = 0;
#if defined(TESSELLUM_SSSE3)
  if (kHasSsse3) x = ShufflePixels(in, out, width, pixelBytes, next);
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

// Row y into out, with `next` the row that will be read after it.
void ConvertRow(const Image& image, int y, std::uint8_t* out, const std::uint8_t* next) {
  const std::uint8_t* in = image.Row(y);
  switch (image.BitsPerPixel()) {
    case 32: FromBgr(in, out, image.Width(), 4, next); break;
    case 24: FromBgr(in, out, image.Width(), 3, next); break;
    case 16: From555(in, out, image.Width()); break;
    default: FromPalette(image, in, out); break;
  }
}

}  // namespace

void RgbRow(const Image& image, int y, std::uint8_t* out) {
  // Callers go from the top row down; the last row has no next one and fetches itself again.
  ConvertRow(image, y, out, image.Row(y + 1 < image.Height() ? y + 1 : y));
}

void RgbRows(const Image& image, int first, int count, std::uint8_t* out) {
  const std::size_t rowBytes = 3 * static_cast<std::size_t>(image.Width());
  for (int i = count - 1; i >= 0; --i) {
    const int y = first + i;
    ConvertRow(image, y, out + static_cast<std::size_t>(i) * rowBytes, image.Row(i > 0 ? y - 1 : y));
  }
}

}  // namespace tessellum
