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

// Values carry 8 bits of fraction between passes, so that six roundings lose nothing visible.
constexpr int kFraction = 8;

// One box pass of half-width `half` along `count` values `stride` apart, each the mean of those
// within reach inside the line (fewer at its ends).
void BoxLine(const std::int32_t* in, std::int32_t* out, int count, std::ptrdiff_t stride, int half) {
  std::int64_t sum = 0;
  for (int i = 0; i <= std::min(half, count - 1); ++i) sum += in[i * stride];
  for (int i = 0; i < count; ++i) {
    const int first = std::max(0, i - half), last = std::min(count - 1, i + half);
    const int n = last - first + 1;
    out[i * stride] = static_cast<std::int32_t>((sum + n / 2) / n);
    if (i + half + 1 < count) sum += in[(i + half + 1) * stride];
    if (i - half >= 0) sum -= in[(i - half) * stride];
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
      out[0] = p[row.blue] << kFraction;
      out[1] = p[1] << kFraction;
      out[2] = p[row.red] << kFraction;
    }
  }
  const std::array<int, 3> boxes = BlurBoxes(radius);
  const std::ptrdiff_t rowStride = static_cast<std::ptrdiff_t>(w) * 3;
  for (int half : boxes) {
    if (half == 0) continue;
    for (int y = 0; y < h; ++y) {
      for (int k = 0; k < 3; ++k) BoxLine(a.data() + y * rowStride + k, b.data() + y * rowStride + k, w, 3, half);
    }
    std::swap(a, b);
  }
  for (int half : boxes) {
    if (half == 0) continue;
    // Down the columns a row at a time, so that memory is read in its order.
    std::vector<std::int64_t> sums(static_cast<std::size_t>(rowStride), 0);
    for (int y = 0; y <= std::min(half, h - 1); ++y) {
      for (std::ptrdiff_t i = 0; i < rowStride; ++i) sums[i] += a[y * rowStride + i];
    }
    for (int y = 0; y < h; ++y) {
      const int n = std::min(h - 1, y + half) - std::max(0, y - half) + 1;
      std::int32_t* out = b.data() + y * rowStride;
      for (std::ptrdiff_t i = 0; i < rowStride; ++i) out[i] = static_cast<std::int32_t>((sums[i] + n / 2) / n);
      if (y + half + 1 < h) {
        const std::int32_t* in = a.data() + (y + half + 1) * rowStride;
        for (std::ptrdiff_t i = 0; i < rowStride; ++i) sums[i] += in[i];
      }
      if (y - half >= 0) {
        const std::int32_t* in = a.data() + (y - half) * rowStride;
        for (std::ptrdiff_t i = 0; i < rowStride; ++i) sums[i] -= in[i];
      }
    }
    std::swap(a, b);
  }
  for (int y = targetTop; y < targetBottom; ++y) {
    const std::int32_t* in = a.data() + (y + origin.y - area.top) * rowStride;
    std::uint8_t* out = target.Row(y);
    for (int x = targetLeft; x < targetRight; ++x) {
      const std::int32_t* v = in + static_cast<std::ptrdiff_t>(x + origin.x - area.left) * 3;
      for (int k = 0; k < 3; ++k) {
        out[x * 4 + k] = static_cast<std::uint8_t>(std::min(255, (v[k] + (1 << (kFraction - 1))) >> kFraction));
      }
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
