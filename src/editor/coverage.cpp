#include "editor/coverage.h"

#include <algorithm>
#include <cmath>

namespace tessellum {
namespace {

// Rows rasterised at a time: the accumulation buffer stays small however large the shape.
constexpr int kBandRows = 32;

// Rounds to the nearest integer, halves away from zero, without a library call.
int Fixed(double area) {
  const double v = area * kFullCoverage;
  return v >= 0 ? static_cast<int>(v + 0.5) : -static_cast<int>(0.5 - v);
}

struct Band {
  int top;
  int rows;
  int width;
  std::vector<int>& cells;  // rows x (width + 2)
  // Per row, the cell ranges edges touched: between them a row's cover stays as it is.
  std::vector<std::vector<std::pair<int, int>>>& touched;

  // Adds the signed area that edge p0-p1 (in band-local pixel units) leaves to its right.
  void AddEdge(PointF p0, PointF p1) {
    if (p0.y == p1.y) return;
    double direction = 1;
    if (p0.y > p1.y) {
      std::swap(p0, p1);
      direction = -1;
    }
    const double dxdy = (p1.x - p0.x) / (p1.y - p0.y);
    const int first = std::max(0, static_cast<int>(std::floor(p0.y)));
    const int last = std::min(rows, static_cast<int>(std::ceil(p1.y)));
    const std::size_t stride = static_cast<std::size_t>(width) + 2;
    for (int y = first; y < last; ++y) {
      const double yTop = std::max<double>(y, p0.y), yBottom = std::min<double>(y + 1, p1.y);
      const double dy = yBottom - yTop;
      if (dy <= 0) continue;
      // Left of the clip counts as at its edge: the winding is what matters there.
      const double xa = std::clamp(p0.x + (yTop - p0.y) * dxdy, 0.0, static_cast<double>(width));
      const double xb = std::clamp(p0.x + (yBottom - p0.y) * dxdy, 0.0, static_cast<double>(width));
      const double d = dy * direction;
      int* cell = cells.data() + stride * y;
      // Each piece in fixed point; the last takes what is left, so that the row's pieces add up
      // to exactly its share and nothing leaks past the edge.
      const int total = Fixed(d);
      int given = 0;
      const auto add = [&](int x, double area) {
        const int piece = Fixed(area);
        cell[x] += piece;
        given += piece;
      };
      const auto rest = [&](int x) { cell[x] += total - given; };
      const double x0 = std::min(xa, xb), x1 = std::max(xa, xb);
      const double x0floor = std::floor(x0);
      const int x0i = static_cast<int>(x0floor);
      const double x1ceil = std::ceil(x1);
      const int x1i = static_cast<int>(x1ceil);
      touched[y].push_back({x0i, std::max(x1i, x0i + 1)});
      if (x1i <= x0i + 1) {
        const double xmf = 0.5 * (xa + xb) - x0floor;
        add(x0i, d - d * xmf);
        rest(x0i + 1);
      } else {
        const double s = 1 / (x1 - x0);
        const double x0f = x0 - x0floor;
        const double a0 = 0.5 * s * (1 - x0f) * (1 - x0f);
        const double x1f = x1 - x1ceil + 1;
        const double am = 0.5 * s * x1f * x1f;
        add(x0i, d * a0);
        if (x1i == x0i + 2) {
          add(x0i + 1, d * (1 - a0 - am));
        } else {
          const double a1 = s * (1.5 - x0f);
          add(x0i + 1, d * (a1 - a0));
          for (int x = x0i + 2; x < x1i - 1; ++x) add(x, d * s);
          const double a2 = a1 + (x1i - x0i - 3) * s;
          add(x1i - 1, d * (1 - a2 - am));
        }
        rest(x1i);
      }
    }
  }
};

}  // namespace

void RasteriseCoverage(const std::vector<Polygon>& polygons, const Rect& clip, const CoverageRow& row) {
  // Pixel x spans [x, x + 1) of the rasteriser's plane; the shapes' integers are pixel centres.
  double left = 1e300, top = 1e300, right = -1e300, bottom = -1e300;
  for (const Polygon& polygon : polygons) {
    for (const PointF& p : polygon) {
      left = std::min(left, p.x + 0.5);
      right = std::max(right, p.x + 0.5);
      top = std::min(top, p.y + 0.5);
      bottom = std::max(bottom, p.y + 0.5);
    }
  }
  if (left > right) return;
  const Rect area = Intersection(clip, Rect{static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)),
                                            static_cast<int>(std::ceil(right)) + 1, static_cast<int>(std::ceil(bottom)) + 1});
  if (area.Empty()) return;
  const int width = area.Width();
  const std::size_t stride = static_cast<std::size_t>(width) + 2;
  // Kept from call to call: a picture of many objects would otherwise pay for fresh memory each time.
  thread_local std::vector<int> cells;
  thread_local std::vector<int> coverage;
  thread_local std::vector<std::vector<std::pair<int, int>>> touched(kBandRows);
  if (cells.size() < stride * kBandRows) cells.assign(stride * kBandRows, 0);  // the rows leave it zero
  if (coverage.size() < static_cast<std::size_t>(width)) coverage.resize(width);
  for (int bandTop = area.top; bandTop < area.bottom; bandTop += kBandRows) {
    const int rows = std::min(kBandRows, area.bottom - bandTop);
    // The cells are all zero here: each row's sum below clears what it read.
    Band band{bandTop, rows, width, cells, touched};
    const double ox = area.left - 0.5, oy = bandTop - 0.5;
    for (const Polygon& polygon : polygons) {
      for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const PointF a{polygon[j].x - ox, polygon[j].y - oy}, b{polygon[i].x - ox, polygon[i].y - oy};
        if (std::max(a.y, b.y) <= 0 || std::min(a.y, b.y) >= rows) continue;
        band.AddEdge(a, b);
      }
    }
    for (int y = 0; y < rows; ++y) {
      int* cell = cells.data() + stride * y;
      std::vector<std::pair<int, int>>& ranges = touched[y];
      std::sort(ranges.begin(), ranges.end());
      const int rowY = bandTop + y;
      int sum = 0;
      int pos = 0;         // the next pixel to cover
      int runStart = -1;   // where the covered run being gathered began
      const auto flush = [&](int end) {
        if (runStart >= 0 && end > runStart) row(rowY, area.left + runStart, coverage.data() + runStart, end - runStart);
        runStart = -1;
      };
      const auto constantTo = [&](int end) {  // pixels pos..end - 1 keep the cover they have
        if (end <= pos) return;
        const int c = std::min(kFullCoverage, std::abs(sum));
        if (c == 0) {
          flush(pos);
        } else {
          if (runStart < 0) runStart = pos;
          std::fill(coverage.begin() + pos, coverage.begin() + end, c);
        }
        pos = end;
      };
      for (std::size_t r = 0; r < ranges.size();) {
        const int start = std::max(ranges[r].first, pos);
        int end = ranges[r].second;  // inclusive
        for (++r; r < ranges.size() && ranges[r].first <= end + 1; ++r) end = std::max(end, ranges[r].second);
        if (end < pos) continue;
        constantTo(std::min(start, width));
        for (int x = start; x <= end; ++x) {
          sum += cell[x];
          cell[x] = 0;
          if (x >= width) continue;
          const int c = std::min(kFullCoverage, std::abs(sum));
          coverage[x] = c;
          if (c == 0) {
            flush(x);
          } else if (runStart < 0) {
            runStart = x;
          }
        }
        pos = std::min(end + 1, width);
      }
      constantTo(width);
      flush(width);
      ranges.clear();
    }
  }
}

}  // namespace tessellum
