/*
 * Checks the polygon coverage rasteriser by adding up what it reports. Rasterise runs it under a
 * clip, sums the coverage into an area and counts pixels that come more than once. The test
 * compares the sums with areas worked out by hand and expects no repeats.
 */
#include "editor/coverage.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tessellum {
namespace {

// The covered area the rasteriser reports, in pixels, and the pixels it reports more than once.
struct Report {
  double area = 0;
  int repeats = 0;
};

Report Rasterise(const std::vector<Polygon>& polygons, Rect clip = {0, 0, 100, 100}) {
  Report report;
  // One flag per clip pixel, row by row. The clip's corner is subtracted below, so a clip that
  // doesn't start at 0, 0 still indexes from zero.
  std::vector<bool> seen(static_cast<std::size_t>(clip.Width() * clip.Height()));
  RasteriseCoverage(polygons, clip, [&](int y, int left, const int* coverage, int count) {
    for (int i = 0; i < count; ++i) {
      report.area += static_cast<double>(coverage[i]) / kFullCoverage;
      const std::size_t at = static_cast<std::size_t>((y - clip.top) * clip.Width() + left + i - clip.left);
      report.repeats += seen[at] ? 1 : 0;
      seen[at] = true;
    }
  });
  return report;
}

struct AreaCase {
  const char* name;
  std::vector<Polygon> polygons;
  double area;
};

TEST(EditorCoverage, CoveredAreaIsTheShapesArea) {
  // Pixel centres sit on whole coordinates, so pixel 0 starts at -0.5 and the clipped square
  // measures 10 + 0.5 a side. The ring's inner square winds the other way, which makes it a hole.
  const AreaCase cases[] = {
      {"diamond", {{{20, 10}, {30, 20}, {20, 30}, {10, 20}}}, 200},
      {"thin sliver", {{{10, 10.2}, {80, 10.5}, {80, 10.9}, {10, 10.6}}}, 0.4 * 70},
      {"ring", {{{10, 10}, {50, 10}, {50, 50}, {10, 50}}, {{20.5, 20.5}, {20.5, 40.5}, {40.5, 40.5}, {40.5, 20.5}}}, 1600 - 400},
      {"overlap counts once", {{{9.5, 9.5}, {29.5, 9.5}, {29.5, 29.5}, {9.5, 29.5}}, {{19.5, 9.5}, {39.5, 9.5}, {39.5, 29.5}, {19.5, 29.5}}}, 600},
      {"cut by the clip", {{{-10, -10}, {10, -10}, {10, 10}, {-10, 10}}}, 10.5 * 10.5},
  };
  for (const AreaCase& c : cases) {
    const Report report = Rasterise(c.polygons);
    EXPECT_NEAR(report.area, c.area, 0.01) << c.name;
    EXPECT_EQ(report.repeats, 0) << c.name;
  }
}

}  // namespace
}  // namespace tessellum
