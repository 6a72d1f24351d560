#include "output/png_filter.h"

#include <algorithm>
#include <cstdlib>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tessellum {

namespace {

enum : std::uint8_t { kSub = 1, kUp = 2, kAverage = 3, kPaeth = 4 };

std::uint8_t PaethPredictor(int a, int b, int c) {
  const int pa = std::abs(b - c);
  const int pb = std::abs(a - c);
  const int pc = std::abs(a + b - 2 * c);
  if (pa <= pb && pa <= pc) return static_cast<std::uint8_t>(a);
  return static_cast<std::uint8_t>(pb <= pc ? b : c);
}

// A filtered byte's cost. Deflate codes zeros cheaply and other values at much the same price, so
// the count of bytes that are not zero weighs most; their magnitude, counted up to kMagnitudeCap,
// breaks the tie between rows with as many, so that a ramp (a row of small equal steps) still
// gets the filter that makes it a run of one value. On screens this compresses 1-4 % smaller than
// the plain sum of magnitudes, and smaller than the capped magnitude alone at the default slider
// and at slider 0.
constexpr unsigned kNonZeroWeight = 8;
constexpr unsigned kMagnitudeCap = 4;
unsigned Cost(std::uint8_t v) {
  const unsigned magnitude = v < 128 ? v : 256u - v;
  return kNonZeroWeight * std::min(magnitude, 1u) + std::min(magnitude, kMagnitudeCap);
}

struct Outputs {
  std::uint8_t* sub;
  std::uint8_t* up;
  std::uint8_t* average;
  std::uint8_t* paeth;
  std::uint64_t sums[4];
};

// Bytes [from, to) one at a time; `left` tells whether a pixel to the left exists.
void FilterBytes(const std::uint8_t* row, const std::uint8_t* prior, std::size_t from, std::size_t to,
                 std::size_t pixelBytes, Outputs& out) {
  for (std::size_t i = from; i < to; ++i) {
    const bool left = i >= pixelBytes;
    const std::uint8_t x = row[i];
    const std::uint8_t a = left ? row[i - pixelBytes] : 0;
    const std::uint8_t b = prior[i];
    const std::uint8_t c = left ? prior[i - pixelBytes] : 0;
    out.sub[i] = static_cast<std::uint8_t>(x - a);
    out.up[i] = static_cast<std::uint8_t>(x - b);
    out.average[i] = static_cast<std::uint8_t>(x - ((a + b) >> 1));
    out.paeth[i] = static_cast<std::uint8_t>(x - PaethPredictor(a, b, c));
    out.sums[0] += Cost(out.sub[i]);
    out.sums[1] += Cost(out.up[i]);
    out.sums[2] += Cost(out.average[i]);
    out.sums[3] += Cost(out.paeth[i]);
  }
}

#if defined(__SSE2__)

__m128i Abs16(__m128i v) { return _mm_max_epi16(v, _mm_sub_epi16(_mm_setzero_si128(), v)); }

// The Paeth predictor of eight 16-bit lanes.
__m128i Paeth8(__m128i a, __m128i b, __m128i c) {
  const __m128i bc = _mm_sub_epi16(b, c);
  const __m128i ac = _mm_sub_epi16(a, c);
  const __m128i pa = Abs16(bc);
  const __m128i pb = Abs16(ac);
  const __m128i pc = Abs16(_mm_add_epi16(bc, ac));
  const __m128i useA = _mm_cmpeq_epi16(pa, _mm_min_epi16(pa, _mm_min_epi16(pb, pc)));
  const __m128i useB = _mm_cmpeq_epi16(pb, _mm_min_epi16(pb, pc));
  const __m128i bOrC = _mm_or_si128(_mm_and_si128(useB, b), _mm_andnot_si128(useB, c));
  return _mm_or_si128(_mm_and_si128(useA, a), _mm_andnot_si128(useA, bOrC));
}

// Sixteen bytes at once, from the first byte that has a pixel to its left; returns where the
// remaining bytes start.
std::size_t FilterVectors(const std::uint8_t* row, const std::uint8_t* prior, std::size_t from,
                          std::size_t to, std::size_t pixelBytes, Outputs& out) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i ones = _mm_set1_epi8(1);
  const __m128i cap = _mm_set1_epi8(static_cast<char>(kMagnitudeCap));
  __m128i sums[4] = {zero, zero, zero, zero};
  auto load = [](const std::uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); };
  auto store = [](std::uint8_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); };
  auto add = [&](int k, __m128i v) {
    const __m128i magnitude = _mm_min_epu8(v, _mm_sub_epi8(zero, v));
    // 8 for a byte that is not zero (a 0 or 1 shifted by 3 in 16-bit lanes stays in its byte).
    static_assert(kNonZeroWeight == 8);
    const __m128i nonZero = _mm_slli_epi16(_mm_min_epu8(magnitude, ones), 3);
    const __m128i cost = _mm_add_epi8(nonZero, _mm_min_epu8(magnitude, cap));
    sums[k] = _mm_add_epi64(sums[k], _mm_sad_epu8(cost, zero));
  };

  std::size_t i = from;
  for (; i + 16 <= to; i += 16) {
    const __m128i x = load(row + i);
    const __m128i a = load(row + i - pixelBytes);
    const __m128i b = load(prior + i);
    const __m128i c = load(prior + i - pixelBytes);
    const __m128i sub = _mm_sub_epi8(x, a);
    const __m128i up = _mm_sub_epi8(x, b);
    // The rounded-up mean less the carried-away half bit is the rounded-down mean.
    const __m128i mean = _mm_sub_epi8(_mm_avg_epu8(a, b), _mm_and_si128(_mm_xor_si128(a, b), ones));
    const __m128i average = _mm_sub_epi8(x, mean);
    const __m128i predictor = _mm_packus_epi16(
        Paeth8(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero), _mm_unpacklo_epi8(c, zero)),
        Paeth8(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero), _mm_unpackhi_epi8(c, zero)));
    const __m128i paeth = _mm_sub_epi8(x, predictor);
    store(out.sub + i, sub);
    store(out.up + i, up);
    store(out.average + i, average);
    store(out.paeth + i, paeth);
    add(0, sub);
    add(1, up);
    add(2, average);
    add(3, paeth);
  }
  for (int k = 0; k < 4; ++k) {
    alignas(16) std::uint64_t halves[2];
    _mm_store_si128(reinterpret_cast<__m128i*>(halves), sums[k]);
    out.sums[k] += halves[0] + halves[1];
  }
  return i;
}

#else

std::size_t FilterVectors(const std::uint8_t*, const std::uint8_t*, std::size_t from, std::size_t,
                          std::size_t, Outputs&) {
  return from;
}

#endif

}  // namespace

PngRowFilter::PngRowFilter(std::size_t rowBytes, std::size_t pixelBytes)
    : rowBytes_(rowBytes), pixelBytes_(pixelBytes) {
  const std::uint8_t types[4] = {kSub, kUp, kAverage, kPaeth};
  for (int k = 0; k < 4; ++k) {
    candidates_[k].assign(rowBytes + 1, 0);
    candidates_[k][0] = types[k];
  }
}

std::span<const std::uint8_t> PngRowFilter::Filter(const std::uint8_t* row, const std::uint8_t* prior) {
  Outputs out{candidates_[0].data() + 1, candidates_[1].data() + 1, candidates_[2].data() + 1,
              candidates_[3].data() + 1, {0, 0, 0, 0}};
  const std::size_t first = std::min(pixelBytes_, rowBytes_);
  FilterBytes(row, prior, 0, first, pixelBytes_, out);
  const std::size_t rest = FilterVectors(row, prior, first, rowBytes_, pixelBytes_, out);
  FilterBytes(row, prior, rest, rowBytes_, pixelBytes_, out);

  int best = 0;
  for (int k = 1; k < 4; ++k) {
    if (out.sums[k] < out.sums[best]) best = k;
  }
  return candidates_[best];
}

}  // namespace tessellum
