// The things drawn over a shot, as plain values: each kind's geometry and its style. Coordinates are
// picture pixels, an integer being a pixel's centre, so a line at y = 20 of width 3 covers rows
// 19 to 21 exactly.
#pragma once

#include <cstdint>
#include <string>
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

// A font of the system's, by its face name; the size is the em height in picture pixels.
struct TextFont {
  std::wstring face;
  int size = 20;
  bool bold = false;
  bool italic = false;
  bool operator==(const TextFont&) const = default;
};

constexpr int kMinimumTextSize = 6;
constexpr int kMaximumTextSize = 200;

// Text in a box whose top-left is `corner`. A dragged box wraps its lines at `width` and is at
// least `height` tall; a clicked one (width 0) is as wide as its longest line. The laid-out size
// is what the lines take (see text_layout.h); the editor keeps it up to date, so that the box's
// bounds are known without measuring. The text is drawn in the style's colour; with a background
// the box, grown by `margin`, is filled with the colour (half-transparent for Fill::kHalf).
struct Text {
  PointF corner;
  double width = 0;
  double height = 0;
  double laidOutWidth = 0;
  double laidOutHeight = 0;
  std::wstring text;
  TextFont font;
  Fill background = Fill::kNone;
  int margin = 0;
  bool operator==(const Text&) const = default;
};

using Shape = std::variant<Arrow, Line, Box, Ellipse, PenStroke, HighlighterStroke, Step, RedactedArea, Text>;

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
