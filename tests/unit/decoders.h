// The real decoders (libpng, libtiff, libjpeg) reading back what the writers wrote.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tessellum::testing {

struct Decoded {
  bool ok = false;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // 3 bytes a pixel, the top row first
  std::string error;
};

Decoded DecodePng(const std::vector<std::uint8_t>& file);
Decoded DecodeTiff(const std::vector<std::uint8_t>& file);
Decoded DecodeJpeg(const std::vector<std::uint8_t>& file);

// Little-endian numbers of a file, for checking layouts byte by byte.
std::uint32_t Le16(const std::vector<std::uint8_t>& bytes, std::size_t at);
std::uint32_t Le32(const std::vector<std::uint8_t>& bytes, std::size_t at);

// What a JPEG file's header says about how it was made.
struct JpegFacts {
  bool ok = false;
  int components = 0;
  bool progressive = false;
  bool baselineMarker = false;  // SOF0
  bool jfif = false;
  std::vector<std::vector<unsigned>> quantTables;  // in the file's order, zigzag as stored
};

JpegFacts ReadJpegFacts(const std::vector<std::uint8_t>& file);

// The quantisation tables libjpeg itself makes for a quality with baseline tables forced.
std::vector<std::vector<unsigned>> ReferenceQuantTables(int quality);

}  // namespace tessellum::testing
