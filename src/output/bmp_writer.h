// BMP files at the image's own depth: file header, info header, colour table where the depth
// needs one, then the rows exactly as stored.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "capture/image.h"

namespace tessellum {

// Where an encoder puts its bytes: a file, or memory in the tests.
class ByteSink {
 public:
  virtual ~ByteSink() = default;
  // Returns false when the bytes could not be written; the encoder then gives up.
  virtual bool Write(std::span<const std::uint8_t> bytes) = 0;
};

class MemorySink : public ByteSink {
 public:
  bool Write(std::span<const std::uint8_t> bytes) override {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return true;
  }
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

// The headers and colour table that precede the rows.
std::vector<std::uint8_t> BmpHeaders(const Image& image);

// Writes the whole file; false when the sink failed or the image is empty.
bool WriteBmp(const Image& image, ByteSink& sink);

}  // namespace tessellum
