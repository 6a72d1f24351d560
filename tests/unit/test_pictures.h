// Images of every depth with the colours each pixel is meant to show, built by hand so that a
// writer's output can be compared with what the picture really is.
#pragma once

#include <cstdint>
#include <vector>

#include "image/image.h"

namespace tessellum::testing {

struct TestPicture {
  Image image;
  std::vector<std::uint8_t> rgb;  // 3 bytes a pixel, the top row first
};

// A picture with a distinct colour pattern at depth 1, 4, 8, 16 (5-5-5), 24 or 32. Palette depths
// get a full palette (black and white for 1 bit); source padding bytes are filled with junk, so a
// writer that copies them shows.
TestPicture PatternPicture(int depth, int width, int height);

// The 8-bit level a 5-bit level of a 16-bit pixel stands for.
std::uint8_t Level5To8(unsigned level);

}  // namespace tessellum::testing
