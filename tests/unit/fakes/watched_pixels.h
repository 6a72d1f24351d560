// Pixel memory that says when it is freed, for the tests of who holds an image's pixels and when
// they let them go.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "image/image.h"

namespace tessellum::testing {

class WatchedPixels : public PixelStorage {
 public:
  WatchedPixels(std::size_t size, bool& freed) : bytes_(size), freed_(freed) {}
  ~WatchedPixels() override { freed_ = true; }
  std::uint8_t* Data() override { return bytes_.data(); }

 private:
  std::vector<std::uint8_t> bytes_;
  bool& freed_;
};

}  // namespace tessellum::testing
