#include "editor/redaction.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "output/rgb_rows.h"

namespace tessellum {
namespace {

// One row of the shot with the offsets of its blue and red (green is at 1).
struct RowView {
  const std::uint8_t* pixels;
  int step;
  int blue;
  int red;
};

// The shot's rows whatever its depth: 32-bit rows as they lie, others through RgbRow.
class ShotRows {
 public:
  explicit ShotRows(const Image& shot) : shot_(shot) {
    if (shot.BitsPerPixel() != 32) rgb_.resize(static_cast<std::size_t>(shot.Width()) * 3);
  }
  RowView Row(int y) {
    if (shot_.BitsPerPixel() == 32) return {shot_.Row(y), 4, 0, 2};
    RgbRow(shot_, y, rgb_.data());
    return {rgb_.data(), 3, 2, 0};
  }

 private:
  const Image& shot_;
  std::vector<std::uint8_t> rgb_;
};

struct Span {
  int first;  // shown
  int end;
  int sampleFirst;  // read
  int sampleEnd;
};

// The blocks along one side of the area, anchored at its start; see redaction.h for the edges.
std::vector<Span> Blocks(int start, int length, int block, int limit) {
  std::vector<int> edges;
  for (int offset = 0; offset < length; offset += block) edges.push_back(start + offset);
  edges.push_back(start + length);
  if (edges.size() > 2 && edges[edges.size() - 1] - edges[edges.size() - 2] < kSmallestBlock) {
    edges.erase(edges.end() - 2);
  }
  std::vector<Span> spans;
  for (std::size_t i = 1; i < edges.size(); ++i) {
    Span span{edges[i - 1], edges[i], edges[i - 1], edges[i]};
    if (span.end - span.first < kSmallestBlock) {
      const int need = kSmallestBlock - (span.end - span.first);
      span.sampleEnd = std::min(limit, span.end + need - need / 2);
      span.sampleFirst = std::max(0, span.sampleEnd - kSmallestBlock);
      span.sampleEnd = std::min(limit, span.sampleFirst + kSmallestBlock);
    }
    spans.push_back(span);
  }
  return spans;
}

// Where picture span [first, end) meets the target's [origin, origin + size), in target terms.
bool Meet(int first, int end, int origin, int size, int& from, int& to) {
  from = std::max(first, origin) - origin;
  to = std::min(end, origin + size) - origin;
  return from < to;
}

void Pixelate(const Rect& area, int block, const Image& shot, Image& target, Point origin) {
  const std::vector<Span> columns = Blocks(area.left, area.Width(), block, shot.Width());
  const std::vector<Span> rows = Blocks(area.top, area.Height(), block, shot.Height());
  int targetLeft = 0, targetRight = 0;
  if (!Meet(area.left, area.right, origin.x, target.Width(), targetLeft, targetRight)) return;
  ShotRows shotRows(shot);
  std::vector<std::uint64_t> sums(columns.size() * 3);
  std::vector<std::uint8_t> means(columns.size() * 3);
  for (const Span& band : rows) {
    int top = 0, bottom = 0;
    if (!Meet(band.first, band.end, origin.y, target.Height(), top, bottom)) continue;
    std::fill(sums.begin(), sums.end(), 0);
    for (int y = band.sampleFirst; y < band.sampleEnd; ++y) {
      const RowView row = shotRows.Row(y);
      for (std::size_t c = 0; c < columns.size(); ++c) {
        std::uint64_t blue = 0, green = 0, red = 0;
        const std::uint8_t* p = row.pixels + static_cast<std::ptrdiff_t>(columns[c].sampleFirst) * row.step;
        for (int x = columns[c].sampleFirst; x < columns[c].sampleEnd; ++x, p += row.step) {
          blue += p[row.blue];
          green += p[1];
          red += p[row.red];
        }
        sums[c * 3] += blue;
        sums[c * 3 + 1] += green;
        sums[c * 3 + 2] += red;
      }
    }
    for (std::size_t c = 0; c < columns.size(); ++c) {
      const std::uint64_t count = static_cast<std::uint64_t>(columns[c].sampleEnd - columns[c].sampleFirst) *
                                  static_cast<std::uint64_t>(band.sampleEnd - band.sampleFirst);
      for (int k = 0; k < 3; ++k) means[c * 3 + k] = static_cast<std::uint8_t>((sums[c * 3 + k] + count / 2) / count);
    }
    for (int y = top; y < bottom; ++y) {
      std::uint8_t* out = target.Row(y);
      for (std::size_t c = 0; c < columns.size(); ++c) {
        int from = 0, to = 0;
        if (!Meet(columns[c].first, columns[c].end, origin.x, target.Width(), from, to)) continue;
        for (int x = from; x < to; ++x) {
          out[x * 4] = means[c * 3];
          out[x * 4 + 1] = means[c * 3 + 1];
          out[x * 4 + 2] = means[c * 3 + 2];
        }
      }
    }
  }
}

// Sums of a box pass are kept whole, and divided once after the three passes of each direction:
// with the area's edge pixels repeated past its edges each sum has the same count of values.
// Between the directions values carry 7 bits of fraction.
constexpr int kFraction = 7;

// (value + divisor / 2) / divisor by a multiplication, for values under 2^31.
class Divider {
 public:
  explicit Divider(std::uint64_t divisor) : reciprocal_(((std::uint64_t{1} << 32) + divisor / 2) / divisor) {}
  std::int32_t operator()(std::int32_t value) const {
    return static_cast<std::int32_t>((static_cast<std::uint64_t>(value) * reciprocal_ + (std::uint64_t{1} << 31)) >> 32);
  }

 private:
  std::uint64_t reciprocal_;
};

// One box pass of half-width `half` along a row of `count` pixels of three interleaved channels:
// each the sum of the 2 * half + 1 values about it.
void BoxRow(const std::int32_t* in, std::int32_t* out, int count, int half) {
  const auto at = [&](int i, int k) { return in[std::clamp(i, 0, count - 1) * 3 + k]; };
  std::int32_t sum[3] = {0, 0, 0};
  for (int k = 0; k < 3; ++k) {
    for (int i = -half; i <= half; ++i) sum[k] += at(i, k);
  }
  // Past the edges through `at`, between them straight.
  const int inner = std::clamp(count - half - 1, half, count);
  int i = 0;
  for (; i < std::min(half, count); ++i) {
    for (int k = 0; k < 3; ++k) {
      out[i * 3 + k] = sum[k];
      sum[k] += at(i + half + 1, k) - at(i - half, k);
    }
  }
  for (; i < inner; ++i) {
    for (int k = 0; k < 3; ++k) {
      out[i * 3 + k] = sum[k];
      sum[k] += in[(i + half + 1) * 3 + k] - in[(i - half) * 3 + k];
    }
  }
  for (; i < count; ++i) {
    for (int k = 0; k < 3; ++k) {
      out[i * 3 + k] = sum[k];
      sum[k] += at(i + half + 1, k) - at(i - half, k);
    }
  }
}

// The same down the columns of `rows` rows of `stride` values, a row at a time, so that memory is
// read in its order.
void BoxColumns(const std::int32_t* in, std::int32_t* out, int rows, std::ptrdiff_t stride, int half) {
  std::vector<std::int32_t> sums(static_cast<std::size_t>(stride), 0);
  const auto row = [&](int y) { return in + std::clamp(y, 0, rows - 1) * stride; };
  for (int y = -half; y <= half; ++y) {
    const std::int32_t* r = row(y);
    for (std::ptrdiff_t i = 0; i < stride; ++i) sums[i] += r[i];
  }
  for (int y = 0; y < rows; ++y) {
    std::copy(sums.begin(), sums.end(), out + y * stride);
    const std::int32_t* entering = row(y + half + 1);
    const std::int32_t* leaving = row(y - half);
    for (std::ptrdiff_t i = 0; i < stride; ++i) sums[i] += entering[i] - leaving[i];
  }
}

void Blur(const Rect& area, int radius, const Image& shot, Image& target, Point origin) {
  int targetLeft = 0, targetRight = 0, targetTop = 0, targetBottom = 0;
  if (!Meet(area.left, area.right, origin.x, target.Width(), targetLeft, targetRight) ||
      !Meet(area.top, area.bottom, origin.y, target.Height(), targetTop, targetBottom)) {
    return;
  }
  const int w = area.Width(), h = area.Height();
  const std::size_t size = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 3;
  std::vector<std::int32_t> a(size), b(size);
  ShotRows shotRows(shot);
  for (int y = 0; y < h; ++y) {
    const RowView row = shotRows.Row(area.top + y);
    const std::uint8_t* p = row.pixels + static_cast<std::ptrdiff_t>(area.left) * row.step;
    std::int32_t* out = a.data() + static_cast<std::size_t>(y) * w * 3;
    for (int x = 0; x < w; ++x, p += row.step, out += 3) {
      out[0] = p[row.blue];
      out[1] = p[1];
      out[2] = p[row.red];
    }
  }
  const std::array<int, 3> boxes = BlurBoxes(radius);
  std::uint64_t weight = 1;  // the values each sum of three passes holds
  for (int half : boxes) weight *= static_cast<std::uint64_t>(2 * half + 1);
  const std::ptrdiff_t rowStride = static_cast<std::ptrdiff_t>(w) * 3;
  for (int half : boxes) {
    if (half == 0) continue;
    for (int y = 0; y < h; ++y) BoxRow(a.data() + y * rowStride, b.data() + y * rowStride, w, half);
    std::swap(a, b);
  }
  // At most 255 times the weight (under 2^25): back to the level with 7 bits of fraction.
  const Divider down(weight);
  for (std::int32_t& v : a) v = down(v << kFraction);
  for (int half : boxes) {
    if (half == 0) continue;
    BoxColumns(a.data(), b.data(), h, rowStride, half);
    std::swap(a, b);
  }
  const Divider last(weight << kFraction);
  for (int y = targetTop; y < targetBottom; ++y) {
    const std::int32_t* in = a.data() + (y + origin.y - area.top) * rowStride;
    std::uint8_t* out = target.Row(y);
    for (int x = targetLeft; x < targetRight; ++x) {
      const std::int32_t* v = in + static_cast<std::ptrdiff_t>(x + origin.x - area.left) * 3;
      for (int k = 0; k < 3; ++k) out[x * 4 + k] = static_cast<std::uint8_t>(std::min(255, last(v[k])));
    }
  }
}

}  // namespace

int SmallestStrength(Redaction kind) { return kind == Redaction::kPixelate ? kSmallestBlock : kSmallestBlurRadius; }
int LargestStrength(Redaction kind) { return kind == Redaction::kPixelate ? kLargestBlock : kLargestBlurRadius; }

Rect RedactedPixels(const RedactedArea& area, int shotWidth, int shotHeight) {
  const Rect r{static_cast<int>(std::lround(std::min(area.corner.x, area.opposite.x))),
               static_cast<int>(std::lround(std::min(area.corner.y, area.opposite.y))),
               static_cast<int>(std::lround(std::max(area.corner.x, area.opposite.x))),
               static_cast<int>(std::lround(std::max(area.corner.y, area.opposite.y)))};
  return Intersection(r, Rect{0, 0, shotWidth, shotHeight});
}

std::array<int, 3> BlurBoxes(int radius) {
  // Three boxes whose widths give the variance of the Gaussian (Kovesi's construction).
  const double sigma = std::clamp(radius, kSmallestBlurRadius, kLargestBlurRadius) / 2.0;
  const double ideal = std::sqrt(12 * sigma * sigma / 3 + 1);
  int lower = static_cast<int>(std::floor(ideal));
  if (lower % 2 == 0) --lower;
  const int upper = lower + 2;
  const int smaller = static_cast<int>(std::lround((12 * sigma * sigma - 3.0 * lower * lower - 12.0 * lower - 9) / (-4.0 * lower - 4)));
  std::array<int, 3> halves{};
  for (int i = 0; i < 3; ++i) halves[i] = ((i < smaller ? lower : upper) - 1) / 2;
  return halves;
}

void DrawRedaction(const RedactedArea& area, const Image& shot, Image& target, Point origin) {
  const Rect pixels = RedactedPixels(area, shot.Width(), shot.Height());
  if (pixels.Empty()) return;
  const int strength = std::clamp(area.strength, SmallestStrength(area.kind), LargestStrength(area.kind));
  if (area.kind == Redaction::kPixelate) {
    Pixelate(pixels, strength, shot, target, origin);
  } else {
    Blur(pixels, strength, shot, target, origin);
  }
}

}  // namespace tessellum
