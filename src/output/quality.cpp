#include "output/quality.h"

#include <algorithm>

namespace tessellum {

namespace {

// The slider holds 0 to 100; a stray value reads as the nearer end.
int OnSlider(int position) { return std::clamp(position, 0, 100); }

}  // namespace

int JpegQualityFor(int position) { return std::max(1, OnSlider(position)); }

int PngLevelFor(int position) {
  position = OnSlider(position);
  if (position <= 10) return 9;
  if (position <= 90) return (100 - position) / 10;
  return 0;
}

std::string QualityLabel(int position) { return std::to_string(OnSlider(position)) + " %"; }

std::string CompressionLabel(int position) { return std::to_string(100 - OnSlider(position)) + " %"; }

}  // namespace tessellum
