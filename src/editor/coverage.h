// Our anti-aliasing rasteriser: the exact area of each pixel that a set of polygons covers, found
// by accumulating signed edge areas along each row. Overlapping pieces of one shape count once, so
// a stroke that crosses itself covers no pixel twice (where two pieces' edges cut the same pixel
// the same way, that pixel reads as more covered than it is: a fraction of one pixel's edge).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "image/rect.h"
#include "editor/object.h"

namespace tessellum {

// A closed polygon in picture coordinates (an integer is a pixel's centre). Polygons of one shape
// wind the same way; a hole winds the other way.
using Polygon = std::vector<PointF>;

// A pixel's covered fraction in fixed point: integer sums are exact, and quick to run along a row.
constexpr int kFullCoverage = 1 << 16;

// Calls `row(y, left, coverage, count)` for the rows of `clip` the polygons touch, with the
// covered fraction (0 to kFullCoverage) of pixels left to left + count - 1 of row y.
using CoverageRow = std::function<void(int y, int left, const int* coverage, int count)>;
void RasteriseCoverage(const std::vector<Polygon>& polygons, const Rect& clip, const CoverageRow& row);

}  // namespace tessellum
