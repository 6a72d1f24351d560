#include "editor/coverage.h"

#include <algorithm>
#include <cmath>

namespace tessellum {
namespace {

// Rows rasterised at a time: the accumulation buffer stays small however large the shape.
constexpr int kBandRows = 32;

struct Band {
  int top;
  int rows;
  int width;
  std::vector<float>& cells;  // rows x (width + 2)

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
      float* cell = cells.data() + stride * y;
      const double x0 = std::min(xa, xb), x1 = std::max(xa, xb);
      const double x0floor = std::floor(x0);
      const int x0i = static_cast<int>(x0floor);
      const double x1ceil = std::ceil(x1);
      const int x1i = static_cast<int>(x1ceil);
      if (x1i <= x0i + 1) {
        const double xmf = 0.5 * (xa + xb) - x0floor;
        cell[x0i] += static_cast<float>(d - d * xmf);
        cell[x0i + 1] += static_cast<float>(d * xmf);
      } else {
        const double s = 1 / (x1 - x0);
        const double x0f = x0 - x0floor;
        const double a0 = 0.5 * s * (1 - x0f) * (1 - x0f);
        const double x1f = x1 - x1ceil + 1;
        const double am = 0.5 * s * x1f * x1f;
        cell[x0i] += static_cast<float>(d * a0);
        if (x1i == x0i + 2) {
          cell[x0i + 1] += static_cast<float>(d * (1 - a0 - am));
        } else {
          const double a1 = s * (1.5 - x0f);
          cell[x0i + 1] += static_cast<float>(d * (a1 - a0));
          for (int x = x0i + 2; x < x1i - 1; ++x) cell[x] += static_cast<float>(d * s);
          const double a2 = a1 + (x1i - x0i - 3) * s;
          cell[x1i - 1] += static_cast<float>(d * (1 - a2 - am));
        }
        cell[x1i] += static_cast<float>(d * am);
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
  std::vector<float> cells(stride * kBandRows);
  std::vector<float> coverage(width);
  for (int bandTop = area.top; bandTop < area.bottom; bandTop += kBandRows) {
    const int rows = std::min(kBandRows, area.bottom - bandTop);
    std::fill(cells.begin(), cells.end(), 0.0f);
    Band band{bandTop, rows, width, cells};
    const double ox = area.left - 0.5, oy = bandTop - 0.5;
    for (const Polygon& polygon : polygons) {
      for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const PointF a{polygon[j].x - ox, polygon[j].y - oy}, b{polygon[i].x - ox, polygon[i].y - oy};
        if (std::max(a.y, b.y) <= 0 || std::min(a.y, b.y) >= rows) continue;
        band.AddEdge(a, b);
      }
    }
    for (int y = 0; y < rows; ++y) {
      const float* cell = cells.data() + stride * y;
      float sum = 0;
      int firstCovered = -1, lastCovered = -1;
      for (int x = 0; x < width; ++x) {
        sum += cell[x];
        const float c = std::min(1.0f, std::abs(sum));
        coverage[x] = c;
        if (c > 1.0f / 512) {
          if (firstCovered < 0) firstCovered = x;
          lastCovered = x;
        }
      }
      if (firstCovered >= 0) {
        row(bandTop + y, area.left + firstCovered, coverage.data() + firstCovered, lastCovered - firstCovered + 1);
      }
    }
  }
}

}  // namespace tessellum
