/*
 * Builds the polygons of a numbered step: a disc with an optional tail, and its number's digits as
 * thickened strokes. StepArea and StepDigits both take their size from StepRadius, so one step
 * needs the same width in both calls for the digits to fit the disc. StepNumbers derives numbers
 * from list order, and StepNumberColour picks black or white by contrast with a given colour.
 */
#include "editor/step.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace tessellum {
namespace {

// The tail starts this far round the disc on either side of its direction.
constexpr double kTailHalfAngle = 0.6;

// Each digit as strokes on a 4 x 6 grid (y down), drawn with round ends and joins.
using Stroke = std::vector<PointF>;
// The table is built on the first call and handed out by reference. `digit` must be 0 to 9, as
// nothing here checks the index.
const std::vector<Stroke>& DigitStrokes(int digit) {
  static const std::vector<Stroke> kDigits[10] = {
      {{{1, 0}, {3, 0}, {4, 1}, {4, 5}, {3, 6}, {1, 6}, {0, 5}, {0, 1}, {1, 0}}},
      {{{0.8, 1.3}, {2.2, 0}, {2.2, 6}}},
      {{{0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 2.2}, {0, 6}, {4, 6}}},
      {{{0, 0}, {4, 0}, {1.8, 2.6}, {3, 2.6}, {4, 3.6}, {4, 5}, {3, 6}, {1, 6}, {0, 5}}},
      {{{3, 6}, {3, 0}, {0, 4.2}, {4, 4.2}}},
      {{{4, 0}, {0.3, 0}, {0, 2.7}, {3, 2.5}, {4, 3.5}, {4, 5}, {3, 6}, {0, 6}}},
      {{{3.6, 0}, {1.2, 0}, {0, 1.2}, {0, 5}, {1, 6}, {3, 6}, {4, 5}, {4, 3.6}, {3, 2.6}, {1, 2.6}, {0, 3.6}}},
      {{{0, 0}, {4, 0}, {1.4, 6}}},
      {{{1, 0}, {3, 0}, {4, 1}, {4, 1.9}, {3, 2.9}, {1, 2.9}, {0, 1.9}, {0, 1}, {1, 0}},
       {{1, 2.9}, {3, 2.9}, {4, 3.9}, {4, 5}, {3, 6}, {1, 6}, {0, 5}, {0, 3.9}, {1, 2.9}}},
      {{{4, 2.4}, {3, 3.4}, {1, 3.4}, {0, 2.4}, {0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 4.8}, {2.8, 6}, {0.4, 6}}},
  };
  return kDigits[digit];
}

double SignedArea(const Polygon& polygon) {
  double area = 0;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    area += polygon[j].x * polygon[i].y - polygon[i].x * polygon[j].y;
  }
  return area / 2;
}

// Every piece winds the same way, so that overlapping pieces cover once.
Polygon Positive(Polygon polygon) {
  if (SignedArea(polygon) < 0) std::reverse(polygon.begin(), polygon.end());
  return polygon;
}

Polygon Disc(PointF centre, double r) {
  // With this count a chord strays at most 1/16 pixel from the circle until the upper clamp takes
  // over; a radius of 14 gives 34 corners.
  const int corners = std::clamp(static_cast<int>(std::ceil(std::numbers::pi * std::sqrt(r * 8))), 12, 256);
  Polygon disc;
  for (int i = 0; i < corners; ++i) {
    const double a = 2 * std::numbers::pi * i / corners;
    disc.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
  }
  return disc;
}

void AddStroke(std::vector<Polygon>& out, const Stroke& stroke, double scale, PointF origin, double half) {
  std::vector<PointF> points;
  for (const PointF& p : stroke) points.push_back({origin.x + p.x * scale, origin.y + p.y * scale});
  for (const PointF& p : points) out.push_back(Positive(Disc(p, half)));
  for (std::size_t i = 1; i < points.size(); ++i) {
    const PointF a = points[i - 1], b = points[i];
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    // A repeated point has no direction to divide by, and its disc already covers it.
    if (length == 0) continue;
    const double nx = -(b.y - a.y) / length * half, ny = (b.x - a.x) / length * half;
    out.push_back(Positive({{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}}));
  }
}

double Linear(std::uint8_t level) {
  // Undoes the sRGB curve, since the luminance weights apply to linear light.
  const double c = level / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double StepRadius(int width) { return 8 + 2.0 * width; }

// The result runs parallel to `objects`, with 0 for other kinds: step, arrow, step gives 1, 0, 2.
std::vector<int> StepNumbers(const std::vector<Object>& objects) {
  std::vector<int> numbers;
  int next = 1;
  for (const Object& object : objects) numbers.push_back(std::holds_alternative<Step>(object.shape) ? next++ : 0);
  return numbers;
}

Colour StepNumberColour(Colour colour) {
  const double luminance =
      0.2126 * Linear(colour.red) + 0.7152 * Linear(colour.green) + 0.0722 * Linear(colour.blue);
  // Contrast ratios (L1 + 0.05) / (L2 + 0.05) against white (luminance 1) and black (0).
  const double againstWhite = 1.05 / (luminance + 0.05), againstBlack = (luminance + 0.05) / 0.05;
  // Pure red has luminance 0.2126, so white scores 1.05 / 0.2626 = 4.0 and black 5.25: black wins.
  // A tie goes to white.
  return againstWhite >= againstBlack ? Colour{255, 255, 255} : Colour{0, 0, 0};
}

std::vector<Polygon> StepArea(const Step& step, int width) {
  const double r = StepRadius(width);
  std::vector<Polygon> out{Positive(Disc(step.centre, r))};
  const double dx = step.tail.x - step.centre.x, dy = step.tail.y - step.centre.y;
  const double distance = std::hypot(dx, dy);
  // At width 3 the radius is 14, so the tail's end must be more than 16.8 pixels from the centre.
  if (distance > r * 1.2) {
    const double direction = std::atan2(dy, dx);
    const PointF a{step.centre.x + r * std::cos(direction + kTailHalfAngle), step.centre.y + r * std::sin(direction + kTailHalfAngle)};
    const PointF b{step.centre.x + r * std::cos(direction - kTailHalfAngle), step.centre.y + r * std::sin(direction - kTailHalfAngle)};
    // Running back to the centre makes the tail overlap the disc, so no gap shows at the rim.
    out.push_back(Positive({a, step.tail, b, step.centre}));
  }
  return out;
}

std::vector<Polygon> StepDigits(const Step& step, int width, int number) {
  // A minus sign would index outside the digit table, so negative numbers show as 0.
  const std::string digits = std::to_string(std::max(number, 0));
  const double r = StepRadius(width);
  // Digits a radius tall, side by side a grid square apart; longer numbers shrink to fit the disc.
  const double count = static_cast<double>(digits.size());
  double scale = r / 6;
  const double widthInSquares = count * 4 + (count - 1) * 1.5;
  // At width 3 one digit keeps 14 / 6 = 2.33 pixels a square; two span 9.5 squares and shrink to
  // 18.2 / 9.5 = 1.92.
  scale = std::min(scale, 1.3 * r / widthInSquares);
  // Half the stroke's thickness: shrunken digits keep lines at least 1.2 pixels wide.
  const double half = std::max(scale * 0.55, 0.6);
  const PointF origin{step.centre.x - widthInSquares * scale / 2, step.centre.y - 3 * scale};
  std::vector<Polygon> out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // 4 squares of digit and 1.5 of gap, as in widthInSquares; if the two differed, the number
    // would sit off centre.
    const PointF at{origin.x + static_cast<double>(i) * 5.5 * scale, origin.y};
    for (const Stroke& stroke : DigitStrokes(digits[i] - '0')) AddStroke(out, stroke, scale, at, half);
  }
  return out;
}

}  // namespace tessellum
