// The row filter of the PNG writer: each row gets the one of Sub, Up, Average and Paeth whose
// output has the smallest sum of magnitudes (bytes read as signed, each counted up to 4), the
// first of them on a tie.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tessellum {

class PngRowFilter {
 public:
  // rowBytes: bytes of one unfiltered row; pixelBytes: the distance to the byte of the same
  // component one pixel to the left (3 for RGB, 1 for palette depths).
  PngRowFilter(std::size_t rowBytes, std::size_t pixelBytes);

  // The filter type byte followed by the filtered row; valid until the next call. `prior` is the
  // unfiltered row above, all zeros for the first row.
  std::span<const std::uint8_t> Filter(const std::uint8_t* row, const std::uint8_t* prior);

 private:
  std::size_t rowBytes_;
  std::size_t pixelBytes_;
  // One candidate row per filter (Sub, Up, Average, Paeth), each led by its type byte.
  std::array<std::vector<std::uint8_t>, 4> candidates_;
};

}  // namespace tessellum
