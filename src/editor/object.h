// The things drawn over a shot, as plain values: each kind's geometry and its style. Coordinates are
// picture pixels, an integer being a pixel's centre, so a line at y = 20 of width 3 covers rows
// 19 to 21 exactly.
#pragma once

#include <cstdint>
#include <variant>
#include <vector>

namespace tessellum {

struct PointF {
  double x = 0;
  double y = 0;
  bool operator==(const PointF&) const = default;
};

// Left, top, right, bottom with left <= right and top <= bottom.
struct BoundsF {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
  bool operator==(const BoundsF&) const = default;
};

struct Colour {
  std::uint8_t red = 255;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  bool operator==(const Colour&) const = default;
};

// Only boxes and ellipses are filled; the half fill lets what is under it show through.
enum class Fill { kNone, kSolid, kHalf };

constexpr int kMinimumWidth = 1;
constexpr int kMaximumWidth = 20;

struct Style {
  Colour colour;  // pure red at first
  int width = 3;  // kMinimumWidth to kMaximumWidth
  Fill fill = Fill::kNone;
  bool operator==(const Style&) const = default;
};

struct Arrow {
  PointF from;
  PointF to;  // the head
  bool operator==(const Arrow&) const = default;
};

struct Line {
  PointF from;
  PointF to;
  bool operator==(const Line&) const = default;
};

// Two opposite corners, in the order they were drawn.
struct Box {
  PointF corner;
  PointF opposite;
  bool operator==(const Box&) const = default;
};

// The ellipse inside the box of two opposite corners.
struct Ellipse {
  PointF corner;
  PointF opposite;
  bool operator==(const Ellipse&) const = default;
};

struct PenStroke {
  std::vector<PointF> points;
  bool operator==(const PenStroke&) const = default;
};

// Marks like a felt pen: multiplied with what is under it, drawn wider than the pen.
struct HighlighterStroke {
  std::vector<PointF> points;
  bool operator==(const HighlighterStroke&) const = default;
};

// A numbered step: a disc at `centre` and, when `tail` lies outside it, a tail pointing there. Its
// number is not stored: it is its place among the steps of the list, so deleting one closes up
// the numbers and undo gives the old ones back.
struct Step {
  PointF centre;
  PointF tail;
  bool operator==(const Step&) const = default;
};

enum class Redaction { kPixelate, kBlur };

// A rectangle of the shot shown pixelated (`strength` the block's side) or blurred (`strength` the
// radius), from the shot's own pixels only. Two opposite corners, as a box's.
struct RedactedArea {
  PointF corner;
  PointF opposite;
  Redaction kind = Redaction::kPixelate;
  int strength = 12;
  bool operator==(const RedactedArea&) const = default;
};

// Text joins this list as a kind of its own.
using Shape = std::variant<Arrow, Line, Box, Ellipse, PenStroke, HighlighterStroke, Step, RedactedArea>;

struct Object {
  Shape shape;
  Style style;
  bool operator==(const Object&) const = default;
};

// The highlighter's line is this many times the chosen width: a 3-px felt pen marks nothing.
constexpr int kHighlighterWidthFactor = 4;

// The width the object's line is drawn with.
double DrawnWidth(const Object& object);

// The smallest box around the object's geometry (not its line's width).
BoundsF GeometryBounds(const Shape& shape);

// The object moved by (dx, dy).
Shape Translated(const Shape& shape, double dx, double dy);

// Whether the kind takes a fill.
bool Fillable(const Shape& shape);

}  // namespace tessellum
