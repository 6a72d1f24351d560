// The numbered step's rules: its size from the line width, its number from its place among the
// steps, the number's colour, and its shape as polygons for the coverage rasteriser. The digits
// are our own stroke font, so every system draws the same pixels.
#pragma once

#include <vector>

#include "editor/coverage.h"
#include "editor/object.h"

namespace tessellum {

// The disc's radius for a line `width` wide.
double StepRadius(int width);

// For each object of the list: its number if it is a step (its place among the steps, from 1), else 0.
std::vector<int> StepNumbers(const std::vector<Object>& objects);

// White or black, whichever contrasts more with `colour` (by relative luminance).
Colour StepNumberColour(Colour colour);

// The disc and, when the tail's point lies outside it, the tail.
std::vector<Polygon> StepArea(const Step& step, int width);

// The digits of `number`, centred on the disc and inside it.
std::vector<Polygon> StepDigits(const Step& step, int width, int number);

}  // namespace tessellum
